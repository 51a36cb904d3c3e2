// EnemyEquipment: one turret set of an enemy planet (a template component under the turret ring): seven
// mounts like the player's, filled by the spawner from a world loadout, or from the set's own loadout
// `equipmentInfoes` (bosses; Init, used by the try-out target).
//
// Equip(list) mounts the entries in list order by category number: 0 on the main mount; 1 side, 2
// side-bottom and 3 bottom on both the left and the right mount, both mounted before either initialises;
// any other number, a null entry or an entry whose template makes no shooter adds nothing. Each new
// shooter is initialised (Shooter::Init) and listed in `shooters` in mounting order (left before right).
// The shooters of an earlier Equip are destroyed first, so a set never carries two generations. Main
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/EquipmentSetting.h"
#include "core/catalogue/ShooterInfo.h"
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
