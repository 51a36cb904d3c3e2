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
#include "weapons/base/ShooterEquipmentMgr.h"

namespace {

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
        if (owned) Prefs().SetInt(fileName, 1);
        auto* slot = MakeWith<MissileSlot>(fileName);
        slot->missileSlotClick = slot->gameObject()->AddComponent<MissileSlotClick>();
        slot->missileSlotClick->missileSlot = slot;
        slot->upgradeButton = slot->gameObject()->AddComponent<UpgradeButton>();
        slot->upgradeButton->missileSlot = slot;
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
    Slot("SingleMissileShooter", 0, true);
    MissileSlot* side = Slot("MultiMissileShooter", 1, true);
    EquipmentMountinMgr* store = MakeStore();
    Step();

    side->missileSlotClick->OnPress();
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultiMissileShooter");
    EXPECT_EQ(store->mountingInfoDefault.side, "MultiMissileShooter");
    EXPECT_TRUE(side->isSet);
    side->missileSlotClick->OnRelease();
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Default_Side"));
    EXPECT_TRUE(store->mountingInfoDefault.side.empty());
    EXPECT_FALSE(side->isSet);

    // In endless mode the toggle edits the selected loadout only.
    mode->isInfinityMode = true;
    mode->select_Infinity->currentSelectNum = 2;
    side->missileSlotClick->OnPress();
    EXPECT_EQ(Prefs().GetString("MountingInfo_Side2"), "MultiMissileShooter");
    EXPECT_EQ(store->mountingInfoesArr[2].side, "MultiMissileShooter");
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Default_Side"));
    EXPECT_FALSE(Prefs().HasKey("MountingInfo_Side0"));
}

TEST_F(EquipmentMountinMgrTest, TheStartAppliesTheStoredLoadoutAndTheStartingShooterForAnEmptyMain) {
    MissileSlot* main = Slot("SingleMissileShooter", 0, true);
    MissileSlot* side = Slot("MultiMissileShooter", 1, true);
    MissileSlot* notOwned = Slot("MultipleMissileShooter", 1, false);
    Prefs().SetString("MountingInfo_Default_Bottom", "RemovedShooter");
    Prefs().SetString("MountingInfo_Default_Side", "MultipleMissileShooter");
    MakeStore();
    Step();

    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Main"), "SingleMissileShooter");
    EXPECT_TRUE(main->isSet);
    // Mounted by name, but a slot whose item is not owned shows no mark.
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultipleMissileShooter");
    EXPECT_FALSE(notOwned->isSet);
    EXPECT_FALSE(side->isSet);
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Bottom"), "RemovedShooter") << "skipped, kept";
}

}  // namespace
