#include "world/RestorePreviewEnemy.h"

#include <vector>

#include "world/Destructible.h"
#include "world/EnemyEquipment.h"

void RestorePreviewEnemy::RestoreEnemy() {
    if (eEquip) eEquip->Init();
    if (!previewPlanetGruop) return;
    // RestoreColor activates a piece, which may run its callbacks: walk a snapshot of the children.
    std::vector<Transform*> children = previewPlanetGruop->transform()->children();
    for (Transform* child : children)
        if (Destructible* piece = child->GetComponent<Destructible>()) piece->RestoreColor();
}
