// AbilityEquipment: the holder through which the equipment hub reaches the in-run ability registry
// (EquipmentMgr.abilityEquipment.abilitySelect). Set up by the scene builder.
#pragma once

#include "engine/core/Component.h"
#include "weapons/abilities/AbilitySelect_UI.h"

class AbilityEquipment : public Component {
  public:
    Ref<AbilitySelect_UI> abilitySelect;
};
