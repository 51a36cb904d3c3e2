/*
 * Sends each equip or remove request to the holder for the item's category, and gives static
 * access to the ability registry. Shooters take two steps: the stored record changes first, then
 * the loadout on the planet. The current mode picks the record, while `num` picks the loadout.
 * Missing links are skipped, so a half-built scene does nothing instead of failing.
 */
#include "lobby/hangar/EquipmentMgr.h"

#include "core/endless/InfinityModeMgr.h"
#include "lobby/hangar/BaseEquipmentMgr.h"
#include "lobby/hangar/EquipmentMountinMgr.h"
#include "lobby/hangar/SatelliteEquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/SkinEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

// A number outside 0 to 3 and an unset reference both give null, which Equip and Remove take as
// nothing to mount or take off.
ShooterEquipmentMgr* EquipmentMgr::Loadout(int num) const {
    switch (num) {
        case 0:
            return mainShooterEquipmentMgr.get();
        case 1:
            return mainShooterEquipmentMgr_2.get();
        case 2:
            return mainShooterEquipmentMgr_3.get();
        case 3:
            return mainShooterEquipmentMgr_4.get();
        default:
            return nullptr;
    }
}

void EquipmentMgr::Equip(const std::shared_ptr<ShooterInfo>& info, int num) {
    // One check covers every branch: the category is read through the pointer, and the store and
    // the passive holder are handed `*info`.
    if (!info) return;
    if (info->category == "Shooter") {
        if (EquipmentMountinMgr* store = EquipmentMountinMgr::Instance()) {
            // In endless mode `num` 2 writes record 2 and mounts on mainShooterEquipmentMgr_3.
            // Outside it the default record is written whatever `num` is, while the mounting below
            // still follows `num`.
            if (InfinityModeMgr::IsInfinityMode())
                store->SetMountingInfoe_Infinity(*info, num);
            else
                store->SetMountingInfoe_Default(*info);
        }
        if (ShooterEquipmentMgr* loadout = Loadout(num)) loadout->Equip(info, true, num);
    } else if (info->category == "Satellite") {
        if (satelliteEquipmentMgr) satelliteEquipmentMgr->Equip(info);
    } else if (info->category == "Skin") {
        if (skinEquipment) skinEquipment->Equip(info);
    } else if (info->category == "Passive") {
        if (passiveEquipment) passiveEquipment->Equip(*info);
    }
}

void EquipmentMgr::Remove(const std::shared_ptr<ShooterInfo>& info, int num) {
    if (!info) return;
    if (info->category == "Shooter") {
        // The record is cleared before the loadout takes the item off, in the same order as Equip
        // and with the same choice by mode.
        if (EquipmentMountinMgr* store = EquipmentMountinMgr::Instance()) {
            if (InfinityModeMgr::IsInfinityMode())
                store->DeleteMountingInfoe_Infinity(*info, num);
            else
                store->DeleteMountingInfoe_Default(*info);
        }
        if (ShooterEquipmentMgr* loadout = Loadout(num)) loadout->Remove(info);
    } else if (info->category == "Satellite") {
        if (satelliteEquipmentMgr) satelliteEquipmentMgr->Remove(info);
    } else if (info->category == "Skin") {
        if (skinEquipment) skinEquipment->Remove(info);
    } else if (info->category == "Passive") {
        if (passiveEquipment) passiveEquipment->Remove(*info);
    }
}

void EquipmentMgr::Equip(const std::shared_ptr<PlantInfo>& plant) {
    if (plant && baseEquipmentMgr) baseEquipmentMgr->Equip(plant);
}

AbilitySelect_UI* EquipmentMgr::GetAbilitySelect() {
    // Static, so callers need no hub of their own; each link is tested before the next is
    // followed, and the first missing one ends in null.
    EquipmentMgr* hub = Instance();
    AbilityEquipment* holder = hub ? hub->abilityEquipment.get() : nullptr;
    return holder ? holder->abilitySelect.get() : nullptr;
}

std::shared_ptr<AbilityInfo> EquipmentMgr::HeldAbility(AbilityFileName ability) {
    AbilitySelect_UI* registry = GetAbilitySelect();
    return registry ? registry->GetAbilityInfo(ability) : nullptr;
}
