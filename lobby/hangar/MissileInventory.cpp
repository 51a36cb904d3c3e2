/*
 * Turns the catalogue into hangar cards in a single pass at Awake. The database is parsed first,
 * since the ability progress and both slot builders read the lists it fills. Each builder then
 * copies the one slot template per item, registers the card with its holder and binds it to the
 * item last.
 */
#include "lobby/hangar/MissileInventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/shop/AbilityUpgrade.h"
#include "lobby/skins/SkinEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

void MissileInventory::Awake() {
    if (!itemDatabase) {
        Log::Error("MissileInventory: no item database to build");
        return;
    }
    // This must run first: the steps below read the lists it fills, and on an unparsed catalogue
    // the loops would have no items to build from.
    itemDatabase->BuildDatabase_Shooter();
    AbilityUpgrade::LoadProgress(itemDatabase->abilityList);
    BuildShooterSlots();
    BuildSkinSlots();
}

void MissileInventory::BuildSkinSlots() {
    if (!skinTr || !skinEquipment) return;
    for (const std::shared_ptr<ShooterInfo>& item : itemDatabase->skinList) {
        GameObject* copy = Instantiate(missileSlotPref, skinTr.get());
        MissileSlot* slot = copy ? copy->GetComponent<MissileSlot>() : nullptr;
        if (!slot) {
            Log::Error("MissileInventory: the slot template has no MissileSlot; " + item->fileName +
                       " gets no slot");
            continue;
        }
        copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
        copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        skinEquipment->skinSlotList.push_back(slot);
        slot->UpdateSlot(item, false);
    }
}

void MissileInventory::BuildShooterSlots() {
    using Slots = std::vector<Ref<MissileSlot>> ShooterEquipmentMgr::*;
    // One row ties a catalogue list to its container and, through a pointer to member, to the slot
    // list it feeds, so one loop serves the four categories.
    struct Category {
        const std::vector<std::shared_ptr<ShooterInfo>>& items;
        Transform* container;
        Slots slots;
    };
    const Category categories[] = {
        {itemDatabase->mainShooter, mainShooterTr.get(), &ShooterEquipmentMgr::mainMslots},
        {itemDatabase->sideShooter, sideShooterTr.get(), &ShooterEquipmentMgr::sideMslots},
        {itemDatabase->sideBottomShooter, sideBottomShooterTr.get(), &ShooterEquipmentMgr::sideBottomMslots},
        {itemDatabase->bottomShooter, bottomShooterTr.get(), &ShooterEquipmentMgr::bottomMslots},
    };
    ShooterEquipmentMgr* loadouts[] = {shooterEquipmentMgr.get(), shooterEquipmentMgr_2.get(),
                                       shooterEquipmentMgr_3.get(), shooterEquipmentMgr_4.get()};
    for (const Category& category : categories) {
        // A category without a container is skipped whole, so its slot list gets nothing from here
        // in the four loadouts.
        if (!category.container) continue;
        for (const std::shared_ptr<ShooterInfo>& item : category.items) {
            GameObject* copy = Instantiate(missileSlotPref, category.container);
            MissileSlot* slot = copy ? copy->GetComponent<MissileSlot>() : nullptr;
            if (!slot) {
                Log::Error("MissileInventory: the slot template has no MissileSlot; " + item->fileName +
                           " gets no slot");
                continue;
            }
            copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
            copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            // The same slot pointer goes into each loadout that is set, so a change made to the
            // card through one loadout is seen by the others.
            for (ShooterEquipmentMgr* loadout : loadouts)
                if (loadout) (loadout->*category.slots).push_back(slot);
            slot->UpdateSlot(item, false);
        }
    }
}
