// The stored loadouts behind the hangar's equip toggle: which key each equip and removal writes, in stage
// and endless mode, and what the scene's start applies.
#include <gtest/gtest.h>

#include "core/endless/InfinityModeMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentMountinMgr.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/MissileSlot.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/shooters/SingleMissileShooter.h"

namespace {

// Sets up one loadout with main and side slot lists and the endless mode's selector, without a
// store. Tests add their slots and stored names first and then make the store, because its start
// applies what it finds.
class EquipmentMountinMgrTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
        mode->select_Infinity = MakeWith<EquipmentSelect_Infinity>("Select");
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        loadout = MakeWith<ShooterEquipmentMgr>("Shooters_1");
        hub->mainShooterEquipmentMgr = loadout;
    }
    // An owned (or not) shooter slot of the loadout's category list.
    MissileSlot* Slot(const std::string& fileName, int category, bool owned) {
        // Ownership is an integer stored under the item's file name. It is written before
        // UpdateSlot, so the slot is filled with it already in place.
        if (owned) Prefs().SetInt(fileName, 1);
        auto* slot = MakeWith<MissileSlot>(fileName);
        slot->missileSlotClick = slot->gameObject()->AddComponent<MissileSlotClick>();
        // The click and upgrade components point back to the slot they sit on, and these links are
        // made before UpdateSlot runs.
        slot->missileSlotClick->missileSlot = slot;
        slot->upgradeButton = slot->gameObject()->AddComponent<UpgradeButton>();
        slot->upgradeButton->missileSlot = slot;
        // Category 0 goes to the main list and other categories to the side list.
        slot->UpdateSlot(std::make_shared<ShooterInfo>(fileName, "Shooter", category, Info()), false);
        (category == 0 ? loadout->mainMslots : loadout->sideMslots).push_back(slot);
        return slot;
    }
    EquipmentMountinMgr* MakeStore() { return MakeWith<EquipmentMountinMgr>("EquipmentMountinMgr"); }
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }

    InfinityModeMgr* mode = nullptr;
    ShooterEquipmentMgr* loadout = nullptr;
};

TEST_F(EquipmentMountinMgrTest, EquipAndRemoveWriteTheKeyOfTheModeAndLoadout) {
    // Never pressed here; it gives the store's start an owned shooter for the empty main mount.
    Slot("SingleMissileShooter", 0, true);
    MissileSlot* side = Slot("MultiMissileShooter", 1, true);
    EquipmentMountinMgr* store = MakeStore();
    Step();

    side->missileSlotClick->OnPress();
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultiMissileShooter");
    EXPECT_EQ(store->mountingInfoDefault.side, "MultiMissileShooter");
    EXPECT_TRUE(side->isSet);
    side->missileSlotClick->OnRelease();
    // Removing an item deletes its key instead of storing an empty name.
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Default_Side"));
    EXPECT_TRUE(store->mountingInfoDefault.side.empty());
    EXPECT_FALSE(side->isSet);

    // In endless mode the toggle edits the selected loadout only.
    mode->isInfinityMode = true;
    // The selected number is both the index into mountingInfoesArr and the ending of the key, so 2
    // writes MountingInfo_Side2.
    mode->select_Infinity->currentSelectNum = 2;
    side->missileSlotClick->OnPress();
    EXPECT_EQ(Prefs().GetString("MountingInfo_Side2"), "MultiMissileShooter");
    EXPECT_EQ(store->mountingInfoesArr[2].side, "MultiMissileShooter");
    // The release above had already deleted this key, so its absence shows that the endless press
    // did not write the stage loadout.
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Default_Side"));
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Side0"));
}

TEST_F(EquipmentMountinMgrTest, TheStartAppliesTheStoredLoadoutAndTheStartingShooterForAnEmptyMain) {
    MissileSlot* main = Slot("SingleMissileShooter", 0, true);
    MissileSlot* side = Slot("MultiMissileShooter", 1, true);
    MissileSlot* notOwned = Slot("MultipleMissileShooter", 1, false);
    // No slot carries this name, as when an item has left the catalogue; the start has to pass
    // over it without erasing it.
    Prefs().SetString("MountingInfo_Default_Bottom", "RemovedShooter");
    Prefs().SetString("MountingInfo_Default_Side", "MultipleMissileShooter");
    MakeStore();
    Step();

    // Nothing was stored for the main mount, so the start chose the starting shooter and also
    // saved it.
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Main"), "SingleMissileShooter");
    EXPECT_TRUE(main->isSet);
    // Not owned: not mounted and unmarked, its stored name kept.
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultipleMissileShooter");
    EXPECT_FALSE(notOwned->isSet);
    EXPECT_FALSE(side->isSet);
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Bottom"), "RemovedShooter") << "skipped, kept";
}

// Only owned items go on the mounts: a stored name of an item not owned, or a fallback main shooter not
// owned, mounts nothing; an endless loadout number out of range touches nothing.
TEST_F(EquipmentMountinMgrTest, OnlyOwnedItemsAreMounted) {
    // The shooters that are not owned get templates too, so an empty mount below comes from
    // ownership and not from a missing resource. The names differ, but each template builds the
    // same shooter component.
    for (const char* name : {"OtherMain", "SingleMissileShooter", "OwnedSide", "NotOwnedSide"})
        Resources::Register(std::string(ShooterEquipment::kShooterPath) + name,
                            Template{.name = name, .build = [](GameObject& go) {
                                         go.AddComponent<SingleMissileShooter>();
                                     }});
    // These point at the loadout's own fields, so the loop fills the real mounts and not copies.
    Ref<ShooterEquipment>* mounts[] = {&loadout->main, &loadout->side_left, &loadout->side_right};
    for (Ref<ShooterEquipment>* mount : mounts)
        *mount = MakeWith<ShooterEquipment>("Mount", loadout->gameObject());
    // Owned but not stored as the main item, so it shows that the fallback does not settle for
    // just any owned main shooter.
    Slot("OtherMain", 0, true);
    MissileSlot* fallback = Slot("SingleMissileShooter", 0, false);
    MissileSlot* owned = Slot("OwnedSide", 1, true);
    Slot("NotOwnedSide", 1, false);

    struct Case {
        const char* side;
        bool sideMounted;
    };
    for (Case c : {Case{"NotOwnedSide", false}, Case{"OwnedSide", true}}) {
        Prefs().SetString("MountingInfo_Default_Side", c.side);
        EquipmentMountinMgr* store = MakeStore();
        Step();
        EXPECT_FALSE(loadout->main->isSet) << "the fallback main shooter is not owned";
        // One side item fills both the left and the right mount, so the two always change together
        // here.
        EXPECT_EQ(loadout->side_left->isSet, c.sideMounted) << c.side;
        EXPECT_EQ(loadout->side_right->isSet, c.sideMounted) << c.side;
        EXPECT_EQ(owned->isSet, c.sideMounted);
        EXPECT_FALSE(fallback->isSet);
        // An out-of-range loadout number touches nothing.
        store->SetMountingInfoe_Infinity(*owned->upgradeMissileInfo, 4);
        store->SetMountingInfoe_Infinity(*owned->upgradeMissileInfo, -1);
        EXPECT_FALSE(Prefs().HasKey("MountingInfo_Side4"));
        // The slots and mounts are shared by both cases, so the store is removed and the mounts
        // are emptied before the next stored name is applied.
        Destroy(store->gameObject());
        loadout->RemoveAll(false);
        Step();
    }
    // Pressing a slot whose item is not owned mounts nothing either.
    fallback->missileSlotClick->OnPress();
    EXPECT_FALSE(loadout->main->isSet);
}

}  // namespace
