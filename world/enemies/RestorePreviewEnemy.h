// RestorePreviewEnemy: resets the target planet of the hangar try-out (the scene binds RestoreEnemy to
// the try-out's reset): its turret set is equipped again from its own loadout (EnemyEquipment::Init, which
// replaces the shooters it mounted before) and every piece among the children of `previewPlanetGruop` is
// healed and shown again (Destructible::RestoreColor). Main thread only.
#pragma once

#include "engine/core/Component.h"

class EnemyEquipment;

class RestorePreviewEnemy : public Component {
  public:
    Ref<GameObject> previewPlanetGruop;
    Ref<EnemyEquipment> eEquip;

    void RestoreEnemy();
};
