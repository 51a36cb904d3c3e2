// EnemyEquipment: one turret set of an enemy planet: seven mounts like the player's, filled from a loadout.
// Equip(list) mounts catalogue entries by category number (0 main; 1 side, 2 side-bottom, 3 bottom on both
// the left and the right mount) and lists the new shooters in mounting order in `shooters`; Init() equips
// the set's own loadout `equipmentInfoes`. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/EquipmentSetting.h"
#include "core/ShooterInfo.h"
#include "engine/core/Component.h"

class Shooter;
class ShooterEquipment;

class EnemyEquipment : public Component {
  public:
    EnemyEquipmentInfoes equipmentInfoes;
    Ref<ShooterEquipment> mainEquipment;
    Ref<ShooterEquipment> sideEquipment_L;
    Ref<ShooterEquipment> sideBottomEquipment_L;
    Ref<ShooterEquipment> bottomEquipment_L;
    Ref<ShooterEquipment> sideEquipment_R;
    Ref<ShooterEquipment> sideBottomEquipment_R;
    Ref<ShooterEquipment> bottomEquipment_R;
    std::vector<Ref<Shooter>> shooters;

    void Init();
    void Equip(const std::vector<std::shared_ptr<ShooterInfo>>& shooterInfoes);
};
