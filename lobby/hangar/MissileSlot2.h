// MissileSlot2: the hangar row of one passive item. `missileInfo` is the item's catalogue record; the
// passive holder (PassiveEquipment.passiveSlotList) reads the item's length from it. The row's buy button
// and count join this class with the hangar. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class MissileSlot2 : public Component {
  public:
    std::shared_ptr<ShooterInfo> missileInfo;
};
