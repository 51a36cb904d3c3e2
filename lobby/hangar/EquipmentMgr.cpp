#include "lobby/hangar/EquipmentMgr.h"

AbilitySelect_UI* EquipmentMgr::GetAbilitySelect() {
    EquipmentMgr* hub = Instance();
    AbilityEquipment* holder = hub ? hub->abilityEquipment.get() : nullptr;
    return holder ? holder->abilitySelect.get() : nullptr;
}

std::shared_ptr<AbilityInfo> EquipmentMgr::HeldAbility(AbilityFileName ability) {
    AbilitySelect_UI* registry = GetAbilitySelect();
    return registry ? registry->GetAbilityInfo(ability) : nullptr;
}
