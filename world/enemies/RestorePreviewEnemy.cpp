#include "world/enemies/RestorePreviewEnemy.h"

#include <vector>

#include "world/enemies/EnemyEquipment.h"
#include "world/planet/Destructible.h"

void RestorePreviewEnemy::RestoreEnemy() {
    if (eEquip) eEquip->Init();
    if (!previewPlanetGruop) return;
    // RestoreColor activates a piece, which may run its callbacks: walk a snapshot of the children.
    std::vector<Transform*> children = previewPlanetGruop->transform()->children();
    for (Transform* child : children)
        if (Destructible* piece = child->GetComponent<Destructible>()) piece->RestoreColor();
}
