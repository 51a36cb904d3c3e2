// RestorePreviewEnemy: resets the target planet of the hangar try-out: its turrets and its pieces.
#pragma once

#include "engine/core/Component.h"

class EnemyEquipment;

class RestorePreviewEnemy : public Component {
  public:
    Ref<GameObject> previewPlanetGruop;
    Ref<EnemyEquipment> eEquip;

    void RestoreEnemy();
};
