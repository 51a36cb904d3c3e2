/*
 * Keeps the mounts and the equipment slots in step for each item category. CategoryOf turns an
 * item's category number into its mounts and its slot list; Equip and Remove work on both, telling
 * the slots through ConfirmEquip and ConfirmRemove. RemoveAll changes the mounts only and leaves
 * the slots' marks alone.
 */
#include "weapons/base/ShooterEquipmentMgr.h"

#include "lobby/hangar/MissileSlot.h"
#include "weapons/base/ShooterEquipment.h"

// Category 0 has one mount, 1 to 3 a left and right pair. Unset mounts are left out, so callers
// use the list without null tests; any other number gives no slot list, which callers take as a
// refusal.
ShooterEquipmentMgr::Category ShooterEquipmentMgr::CategoryOf(int categoryNumber) {
    auto pair = [](const Ref<ShooterEquipment>& a, const Ref<ShooterEquipment>& b) {
        std::vector<ShooterEquipment*> out;
        for (ShooterEquipment* m : {a.get(), b.get()})
            if (m) out.push_back(m);
        return out;
    };
    switch (categoryNumber) {
        case 0:
            return {main ? std::vector<ShooterEquipment*>{main.get()} : std::vector<ShooterEquipment*>{},
                    &mainMslots};
        case 1:
            return {pair(side_left, side_right), &sideMslots};
        case 2:
            return {pair(sideBottom_left, sideBottom_right), &sideBottomMslots};
        case 3:
            return {pair(bottom_left, bottom_right), &bottomMslots};
        default:
            return {};
    }
}

void ShooterEquipmentMgr::Start() {
    if (mainMslots.empty() || !mainMslots.front()) return;
    MissileSlot* first = mainMslots.front().get();
    // The starting grant is made only while the first main slot has no upgrade; at a count of 1 or
    // more nothing is granted or pressed.
    if (!first->upgradeButton || first->upgradeButton->GetUpgradeNum() != 0) return;
    GrantAndPress(first);
    if (!sideMslots.empty()) GrantAndPress(sideMslots.front().get());
}

void ShooterEquipmentMgr::GrantAndPress(MissileSlot* slot) {
    if (!slot) return;
    if (slot->upgradeButton) slot->upgradeButton->IncreaseUpgrade(1);
    if (slot->missileSlotClick) slot->missileSlotClick->OnPress();
}

void ShooterEquipmentMgr::Equip(const std::shared_ptr<ShooterInfo>& info, bool relativeSlot, int num) {
    if (!info) return;
    Category category = CategoryOf(info->categoryNumber);
    if (!category.slots) return;
    // Read before the calls below change anything. The first mount answers for a pair because both
    // are given the same item.
    bool occupied = !category.mounts.empty() && category.mounts.front()->isSet;
    if (relativeSlot) {
        for (const Ref<MissileSlot>& slot : *category.slots) {
            if (!slot || !slot->missileSlotClick) continue;
            // Compares pointers, so the slot must hold this very item object; an equal file name
            // is not enough.
            if (slot->upgradeMissileInfo == info)
                slot->missileSlotClick->ConfirmEquip(num);
            else
                slot->missileSlotClick->ConfirmRemove(slot->upgradeMissileInfo);
        }
    }
    for (ShooterEquipment* mount : category.mounts) {
        if (occupied) mount->Remove();
        mount->Equip(info);
    }
}

void ShooterEquipmentMgr::UnmarkSlot(std::vector<Ref<MissileSlot>>& slots,
                                     const std::shared_ptr<ShooterInfo>& info) {
    for (const Ref<MissileSlot>& slot : slots) {
        if (slot && slot->upgradeMissileInfo == info) {
            if (slot->missileSlotClick) slot->missileSlotClick->ConfirmRemove(info);
            return;
        }
    }
}

void ShooterEquipmentMgr::Remove(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    Category category = CategoryOf(info->categoryNumber);
    if (!category.slots) return;
    for (ShooterEquipment* mount : category.mounts) mount->Remove();
    UnmarkSlot(*category.slots, info);
    // Taking off a category 0 item ends with a press of the first main slot, the same press Start
    // makes.
    if (info->categoryNumber == 0 && !mainMslots.empty() && mainMslots.front() &&
        mainMslots.front()->missileSlotClick)
        mainMslots.front()->missileSlotClick->OnPress();
}

void ShooterEquipmentMgr::RemoveAll(bool defualtEquipment) {
    // The main mount is emptied first, so the Equip below finds it free. A slot without an item
    // passes null, which Equip ignores.
    if (main) main->Remove();
    if (defualtEquipment && !mainMslots.empty() && mainMslots.front())
        Equip(mainMslots.front()->upgradeMissileInfo, false, 0);
    for (const Ref<ShooterEquipment>& mount :
         {side_left, side_right, sideBottom_left, sideBottom_right, bottom_left, bottom_right})
        if (mount) mount->Remove();
}

std::vector<std::shared_ptr<ShooterInfo>> ShooterEquipmentMgr::GetSettingEquipments() const {
    std::vector<std::shared_ptr<ShooterInfo>> out;
    // One mount stands for each category: both sides of a pair are given the same item, so reading
    // the left ones too would list it twice.
    for (const Ref<ShooterEquipment>& mount : {main, side_right, sideBottom_right, bottom_right})
        if (mount && mount->isSet && mount->settingInfo) out.push_back(mount->settingInfo);
    return out;
}

MissileSlot* ShooterEquipmentMgr::EqualNameSlot(const std::string& name) const {
    for (const std::vector<Ref<MissileSlot>>* list :
         {&bottomMslots, &sideBottomMslots, &sideMslots, &mainMslots})
        for (const Ref<MissileSlot>& slot : *list)
            if (slot && slot->missileInfo && slot->missileInfo->fileName == name) return slot.get();
    return nullptr;
}
