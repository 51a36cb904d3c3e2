/*
 * Checks how skins are put into the row of slots that a run uses. Equip on the SkinEquipment
 * holder passes a skin to the row, which fills an empty slot, trades two slots or replaces the
 * selected one, and the tests compare the whole row as a short string. The hangar slots carry the
 * equip marks and supply the skins when stored names are loaded. The first slot matters most,
 * because its skin also dresses the planet.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/skins/SkinEquipment.h"
#include "tests/support/HeadlessFixture.h"
#include "world/planet/Destructible.h"

namespace {

// A row of slots and the hangar's skin slots (owned, so their equip marks show).
class SkinSettingTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        holder = MakeWith<SkinEquipment>("SkinEquipment");
        hub->skinEquipment = holder;
        planet = MakeWith<Destructible>("Skin");
        holder->myPlanet = planet;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            auto* slot = MakeWith<MissileSlot>(std::string("Hangar") + name);
            // The two infos are separate objects with the same file name. Skin() hands out the
            // upgrade one, so that is what the row's slots hold.
            slot->missileInfo = std::make_shared<ShooterInfo>(name, "Skin", 0, Info());
            slot->upgradeMissileInfo = std::make_shared<ShooterInfo>(name, "Skin", 0, Info());
            slot->missileSlotClick = slot->gameObject()->AddComponent<MissileSlotClick>();
            slot->missileSlotClick->missileSlot = slot;
            slot->missileSlotClick->interactible = true;
            holder->skinSlotList.push_back(slot);
            hangar[name] = slot;
        }
    }

    // `held` fills the slots from the left and the rest stay empty; `selected` must be a valid
    // slot index. The selection is made after a frame has run, so that it comes after the slots'
    // own start-up.
    SkinSetting_UI* MakeRow(int slots, const std::vector<std::string>& held, int selected) {
        auto* row = MakeWith<SkinSetting_UI>("SkinSetting");
        for (int i = 0; i < slots; ++i) {
            auto* slot = MakeWith<SkinSettingItem_UI>("SkinSlot_" + std::to_string(i + 1));
            slot->isFristSlot = i == 0;
            row->skinSettingItems.push_back(slot);
            if (i < static_cast<int>(held.size())) slot->SetItem(Skin(held[i]), false);
        }
        Step();
        row->SelectItem(row->skinSettingItems[selected]);
        return row;
    }
    std::shared_ptr<ShooterInfo> Skin(const std::string& name) { return hangar[name]->upgradeMissileInfo; }
    // The row as file names ("-" for an empty slot) and the selected slot's index.
    static std::string Row(const SkinSetting_UI* row) {
        std::string out;
        for (const Ref<SkinSettingItem_UI>& slot : row->skinSettingItems)
            out += slot->isSet ? slot->info->fileName : "-";
        return out;
    }
    static int Selected(const SkinSetting_UI* row) {
        for (size_t i = 0; i < row->skinSettingItems.size(); ++i)
            if (row->skinSettingItems[i]->isSelect) return static_cast<int>(i);
        // No slot is selected; otherwise the first selected one is reported.
        return -1;
    }
    SkinEquipment* holder = nullptr;
    Destructible* planet = nullptr;
    std::map<std::string, MissileSlot*> hangar;
};

TEST_F(SkinSettingTest, EmptySlotsFillInTurnAndASkinInTheRowTradesWithTheSelectedSlot) {
    SkinSetting_UI* row = MakeRow(4, {"A", "B"}, 0);
    // "C" goes to the first empty slot, index 2, although slot 0 is selected. "B" is already in
    // the row, so it trades with the "A" in slot 0. The selection stays there while the row has a
    // gap, which is why equipping "B" again changes nothing.
    holder->Equip(Skin("C"));
    EXPECT_EQ(Row(row), "ABC-");
    holder->Equip(Skin("B"));
    EXPECT_EQ(Row(row), "BAC-");
    EXPECT_EQ(planet->info->fileName, "B") << "the first slot dresses the planet";
    holder->Equip(Skin("B"));
    EXPECT_EQ(Row(row), "BAC-") << "already in the selected slot";
}

TEST_F(SkinSettingTest, AFullRowReplacesTheSelectedSlotAndMovesTheSelectionOn) {
    SkinSetting_UI* row = MakeRow(4, {"A", "B", "C", "D"}, 1);
    // The row is full, so "E" replaces "B" in slot 1, the hangar marks follow, and the selection
    // moves to slot 2.
    holder->Equip(Skin("E"));
    EXPECT_EQ(Row(row), "AECD");
    EXPECT_FALSE(hangar["B"]->isSet);
    EXPECT_TRUE(hangar["E"]->isSet);
    EXPECT_EQ(Selected(row), 2);
    // "E" now trades with the "C" in slot 2, and in a full row a trade moves the selection on as
    // well.
    holder->Equip(Skin("E"));
    EXPECT_EQ(Row(row), "ACED");
    EXPECT_EQ(Selected(row), 3);
    // "A" trades with the "D" in slot 3. That puts "D" in the first slot, so the planet changes
    // although the player picked "A".
    holder->Equip(Skin("A"));
    EXPECT_EQ(Row(row), "DCEA");
    EXPECT_EQ(planet->info->fileName, "D");
    EXPECT_EQ(Selected(row), 3) << "the last slot keeps the selection";
}

TEST_F(SkinSettingTest, SlotsKeepTheirSkinsAcrossLoadsAndLockedSlotsShareOneFlag) {
    // The first row is switched off before a second one is made. Each slot stores its skin's name
    // under its own object name plus "Skin", so slots with the same names find them again.
    MakeRow(2, {"C", "A"}, 0)->gameObject()->SetActive(false);
    EXPECT_EQ(SecurePrefs::Default().GetString("SkinSlot_1Skin"), "C");
    EXPECT_EQ(SecurePrefs::Default().GetString("SkinSlot_2Skin"), "A");

    // A later load: the stored names come back from the hangar slots; two lockable slots stay locked.
    auto* row = MakeWith<SkinSetting_UI>("SkinSetting2");
    std::vector<SkinSettingItem_UI*> slots;
    for (const char* name : {"SkinSlot_1", "SkinSlot_2", "SkinSlot_3", "SkinSlot_4"}) {
        auto* slot = MakeWith<SkinSettingItem_UI>(name);
        // The names differ in their last digit, so comparing them as strings locks slots 3 and 4.
        slot->isLock = std::string(name) >= "SkinSlot_3";
        row->skinSettingItems.push_back(slot);
        slots.push_back(slot);
    }
    Step();
    EXPECT_EQ(Row(row), "CA--");
    EXPECT_TRUE(slots[2]->isLock);
    holder->Equip(Skin("E"));
    EXPECT_EQ(Row(row), "EA--") << "a locked slot takes no skin: the selected first slot is replaced";
    slots[2]->Unlock();
    // The default passed here is true, so a false result can only come from a value that Unlock
    // stored. The key carries no slot number, which makes it common to the lockable slots.
    EXPECT_FALSE(SecurePrefs::Default().GetBool("SkinSlotIsLock", true));
}

}  // namespace
