// EquipmentMgr: the scene's equipment hub (one per "Main" scene, found through Singleton<EquipmentMgr>): it
// owns what is mounted on the player's planet and is how the rest of the game reaches the catalogue and the
// in-run ability registry (abilityEquipment.abilitySelect). All references are set by the scene builder.
//
// GetAbilitySelect() is that registry, or null when the hub or a link is missing; HeldAbility(a) is the
// registry's answer for `a`, or null. The other three loadouts and the routing of Equip and Remove join
// this class later. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/framework/Singleton.h"
#include "weapons/abilities/AbilityEquipment.h"

class BaseEquipmentMgr;
class PassiveEquipment;
class ShooterEquipmentMgr;
class SkinEquipment;

class EquipmentMgr : public Singleton<EquipmentMgr> {
  public:
    Ref<ItemDatabase> database;
    Ref<Transform> center;
    Ref<ShooterEquipmentMgr> mainShooterEquipmentMgr;  // loadout 0, the one of the numbered stages
    Ref<BaseEquipmentMgr> baseEquipmentMgr;
    Ref<SkinEquipment> skinEquipment;
    Ref<PassiveEquipment> passiveEquipment;
    Ref<AbilityEquipment> abilityEquipment;

    static AbilitySelect_UI* GetAbilitySelect();
    static std::shared_ptr<AbilityInfo> HeldAbility(AbilityFileName ability);
};
