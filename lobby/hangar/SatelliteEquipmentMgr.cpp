/*
 * Mounts and unmounts satellite bodies and keeps the hangar slots' marks in step with them. The
 * manager chooses the mount point, the mount builds or destroys its body, and the manager then
 * informs the matching slot. `isSet` links the two: it tells which mount is free and, read back
 * after Equip, whether a body was made.
 */
#include "lobby/hangar/SatelliteEquipmentMgr.h"

#include "engine/core/GameObject.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/MountedTemplate.h"

void SatelliteEquipment::Equip(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    GameObject* body = MountedTemplate::Make(kSatellitePath + info->fileName, transform());
    if (!body) return;
    // State is written only once the body exists, so a failed Make leaves `isSet` false for the
    // manager to see.
    pref = body;
    currentInfo = info;
    isSet = true;
}

void SatelliteEquipment::Remove() {
    if (pref) Destroy(pref.get());
    pref = nullptr;
    currentInfo = nullptr;
    isSet = false;
}

void SatelliteEquipmentMgr::Equip(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    for (const Ref<SatelliteEquipment>& mount : satelliteEquipments) {
        if (!mount || mount->isSet) continue;
        mount->Equip(info);
        // Without this check a slot would be marked equipped for an item that has no body.
        if (!mount->isSet) return;
        for (const Ref<MissileSlot>& slot : satelliteSlots)
            if (slot && slot->upgradeMissileInfo == info && slot->missileSlotClick) {
                slot->missileSlotClick->ConfirmEquip(0);
                break;
            }
        return;
    }
}

void SatelliteEquipmentMgr::Remove(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    for (const Ref<SatelliteEquipment>& mount : satelliteEquipments) {
        // Records are matched by pointer, so an equal copy of the item would not be found.
        if (!mount || !mount->isSet || mount->currentInfo != info) continue;
        mount->Remove();
        for (const Ref<MissileSlot>& slot : satelliteSlots)
            if (slot && slot->upgradeMissileInfo == info && slot->missileSlotClick) {
                slot->missileSlotClick->ConfirmRemove(info);
                break;
            }
        return;
    }
}
