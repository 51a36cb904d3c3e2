// ShooterEquipmentMgr: one loadout of the player's planet: seven mounts in four categories (main; side,
// side-bottom and bottom as left/right pairs) and the hangar slots of each category (the same slot objects
// for every loadout). All fields are set by the scene builder.
//
// - Equip(info, relativeSlot, num): mounts the item on every mount of its category (categoryNumber 0 main,
//   1 side, 2 side-bottom, 3 bottom; any other: nothing), taking the category's shooters off first when its
//   first mount was set. With relativeSlot the category's slots are marked first: the one whose levelled
//   item is this very record equipped (ConfirmEquip(num)), every other one not.
// - Remove(info): empties the item's category and unmarks its slot; emptying the main mount presses main
//   slot 0, so the main mount is never left empty.
// - RemoveAll(defualtEquipment): empties all seven mounts; with the flag, main slot 0's item goes back on
//   the main mount (no slot marks).
// - GetSettingEquipments(): the mounted items in the order main, side, side-bottom, bottom (the right mount
//   of each pair); empty mounts skipped. EqualNameSlot(name): the first slot whose catalogue item has that
//   file name, searching bottom, side-bottom, side, then main slots; null when none.
// - First run: when the scene has started and main slot 0's stored level is 0, main slot 0 and side slot 0
//   each gain a level and are pressed, so a new player owns and mounts the first main and side shooter.
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class MissileSlot;
class ShooterEquipment;

class ShooterEquipmentMgr : public Component {
  public:
    Ref<ShooterEquipment> main;
    std::vector<Ref<MissileSlot>> mainMslots;
    Ref<ShooterEquipment> side_left;
    Ref<ShooterEquipment> side_right;
    std::vector<Ref<MissileSlot>> sideMslots;
    Ref<ShooterEquipment> sideBottom_left;
    Ref<ShooterEquipment> sideBottom_right;
    std::vector<Ref<MissileSlot>> sideBottomMslots;
    Ref<ShooterEquipment> bottom_left;
    Ref<ShooterEquipment> bottom_right;
    std::vector<Ref<MissileSlot>> bottomMslots;

    void Start() override;

    void Equip(const std::shared_ptr<ShooterInfo>& info, bool relativeSlot, int num);
    void Remove(const std::shared_ptr<ShooterInfo>& info);
    void RemoveAll(bool defualtEquipment);
    std::vector<std::shared_ptr<ShooterInfo>> GetSettingEquipments() const;
    MissileSlot* EqualNameSlot(const std::string& name) const;

  private:
    struct Category {
        std::vector<ShooterEquipment*> mounts;  // left before right; empty for an unknown category
        std::vector<Ref<MissileSlot>>* slots = nullptr;
    };
    Category CategoryOf(int categoryNumber);
    // Unmarks the first slot of the list whose levelled item is this very record.
    static void UnmarkSlot(std::vector<Ref<MissileSlot>>& slots, const std::shared_ptr<ShooterInfo>& info);
    static void GrantAndPress(MissileSlot* slot);
};
