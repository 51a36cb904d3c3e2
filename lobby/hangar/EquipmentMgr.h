// EquipmentMgr: the scene's equipment hub (one per "Main" scene, found through Singleton<EquipmentMgr>): it
// owns what is mounted on the player's planet and is how the rest of the game reaches the catalogue and the
// in-run ability registry (abilityEquipment.abilitySelect). All references are set by the scene builder.
//
// GetAbilitySelect() is that registry, or null when the hub or a link is missing; HeldAbility(a) is the
// registry's answer for `a`, or null.
//
// Equip(info, num) / Remove(info, num) route by the item's category: a "Shooter" is written to (deleted
// from) the stored loadout first (the endless loadout `num` in endless mode, else the default one), then
// loadout `num` (0 to 3) mounts it with its slots re-marked (takes it off); "Satellite", "Skin" and
// "Passive" go to their holders; other categories, unknown loadouts and missing holders do nothing.
// Equip(plant) goes to the base plants. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/framework/Singleton.h"
#include "weapons/abilities/AbilityEquipment.h"

class BaseEquipmentMgr;
class PassiveEquipment;
class SatelliteEquipmentMgr;
class ShooterEquipmentMgr;
class SkinEquipment;

class EquipmentMgr : public Singleton<EquipmentMgr> {
  public:
    Ref<ItemDatabase> database;
    Ref<Transform> center;
    Ref<ShooterEquipmentMgr> mainShooterEquipmentMgr;  // loadout 0, the one of the numbered stages
    Ref<ShooterEquipmentMgr> mainShooterEquipmentMgr_2;
    Ref<ShooterEquipmentMgr> mainShooterEquipmentMgr_3;
    Ref<ShooterEquipmentMgr> mainShooterEquipmentMgr_4;
    Ref<SatelliteEquipmentMgr> satelliteEquipmentMgr;
    Ref<BaseEquipmentMgr> baseEquipmentMgr;
    Ref<SkinEquipment> skinEquipment;
    Ref<PassiveEquipment> passiveEquipment;
    Ref<AbilityEquipment> abilityEquipment;

    void Equip(const std::shared_ptr<ShooterInfo>& info, int num);
    void Remove(const std::shared_ptr<ShooterInfo>& info, int num);
    void Equip(const std::shared_ptr<PlantInfo>& plant);
    // Loadout `num` (0 to 3), or null.
    ShooterEquipmentMgr* Loadout(int num) const;

    static AbilitySelect_UI* GetAbilitySelect();
    static std::shared_ptr<AbilityInfo> HeldAbility(AbilityFileName ability);
};
