// The buy/upgrade button of a hangar slot: prices per level in each currency, buying and upgrading with the
// wallet, the maximum, locks by world, cash items through the store only, the unlock announcement, and the
// stats of the levelled copy.
#include "lobby/hangar/UpgradeButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/ShooterUpgrade.h"
#include "lobby/hangar/StatWindow_UI.h"
#include "lobby/hangar/UnlockPopUp_UI.h"
#include "tests/core/fixtures/SoundFixture.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace {

class UpgradeButtonTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Marks the tutorial as over, because items are not announced while it runs; the lock test
        // sets the flag for each case itself.
        Prefs().SetBool("IsTutorialFirst", false);
        for (const char* key : {"Click", "Error", "EquipUnEquip"}) AddKey(key, 0.05f);
        wallet = MakeWith<GoldMgr>("GoldMgr");
        stage = MakeWith<StageMgr>("StageMgr");
        worlds = MakeWith<WorldMgr>("WorldMgr");
        // A world spans ten stages, so next stage 19 lies in world 1 and stage 20 opens world 2,
        // "Glacier".
        worlds->worldInterval = 10;
        for (const char* name : {"Meadow", "Dunes", "Glacier", "Nebula"}) {
            StageWorld world;
            world.worldName = name;
            worlds->worlds.push_back(world);
        }
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        loadout = MakeWith<ShooterEquipmentMgr>("Shooters_1");
        // The hub points to the loadout whose slot list MakeSlot fills, so a bought item has a
        // loadout to be mounted in.
        hub->mainShooterEquipmentMgr = loadout;
    }
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }

    // The defaults of -1 mean no world lock and no maximum level. The file name is "Item_" plus
    // the category and is also the key of the stored level, so two items of one category in the
    // same test share their level.
    static std::shared_ptr<ShooterInfo> Item(const std::string& category, Price price, int unLockStage = -1,
                                             int max = -1, Info info = Info(6.f, 1.f, 10.f, 0.5f, -1.f)) {
        return std::make_shared<ShooterInfo>("Item_" + category, category, 0, "An item", "", unLockStage, max,
                                             0, price, info);
    }

    // A slot as the hangar builds it: button, toggle, stats, texts; listed on the loadout's main slots.
    struct Slot {
        MissileSlot* slot;
        UpgradeButton* button;
    };
    // The order matters: components are wired while the object is inactive, then it is activated,
    // and only then does UpdateSlot give it the item. UpdateSlot reads the stored level, so a test
    // that needs a certain level must store it before calling this.
    Slot MakeSlot(const std::shared_ptr<ShooterInfo>& item) {
        GameObject* go = MakeObject("Slot");
        go->SetActive(false);
        auto* slot = go->AddComponent<MissileSlot>();
        slot->missileSlotClick = go->AddComponent<MissileSlotClick>();
        slot->missileSlotClick->missileSlot = slot;
        slot->upgrade = go->AddComponent<ShooterUpgrade>();
        slot->upgrade->missileSlot = slot;
        slot->statWindow = go->AddComponent<StatWindow_UI>();
        // The solidity text sits in an entry object of its own, while the button's texts hang
        // directly under the slot.
        slot->statWindow->solidityText = MakeWith<UI::Text>("Solidity", MakeObject("SolidityEntry", go));
        auto* button = MakeWith<UpgradeButton>("UpgradeButton", go);
        button->missileSlot = slot;
        button->lvText = MakeWith<UI::Text>("Level", go);
        button->priceText = MakeWith<UI::Text>("Price", go);
        button->unlockText = MakeWith<UI::Text>("UnlockText", go);
        button->unlockObj = MakeObject("Unlock", go);
        button->unlockObj->SetActive(false);
        slot->upgradeButton = button;
        go->SetActive(true);
        slot->UpdateSlot(item, false);
        loadout->mainMslots.push_back(slot);
        return {slot, button};
    }

    GoldMgr* wallet = nullptr;
    StageMgr* stage = nullptr;
    WorldMgr* worlds = nullptr;
    ShooterEquipmentMgr* loadout = nullptr;
};

TEST_F(UpgradeButtonTest, PricesPerLevelInEachCurrency) {
    struct Case {
        const char* label;
        std::string category;
        Price price;
        std::vector<float> byLevel;  // from level 0
    };
    // Price takes the buying price, the upgrade price and then the currency of each. Coin prices
    // grow by 6 percent a level and are cut to whole numbers only at the end: 1000, 1060, 1123.6,
    // 1191.02. Cutting at each step would give 1190 at level 3. From 300 the first step is 317,
    // not 318, because 1.06 in single precision is slightly too small. Diamond prices for skins
    // and plants grow by a tenth of the base instead: a skin pays the plain base at level 1 (100,
    // 110, 120), a plant one step more (20 becomes 22).
    const Case cases[] = {
        {"coin base 1000",
         "Shooter",
         Price(1000, 1000, PriceMode::COIN, PriceMode::COIN),
         {1000, 1060, 1123, 1191, 1262}},
        {"coin base 300 (single-precision steps)",
         "Shooter",
         Price(300, 300, PriceMode::COIN, PriceMode::COIN),
         {300, 317, 337, 357}},
        {"coin skin: the buy price at every level",
         "Skin",
         Price(500.7f, 40, PriceMode::COIN, PriceMode::COIN),
         {500, 500, 500, 500}},
        {"diamond skin",
         "Skin",
         Price(120, 100, PriceMode::DIAMOND, PriceMode::DIAMOND),
         {120, 100, 110, 120, 130}},
        {"diamond skin, truncated twice",
         "Skin",
         Price(150, 35, PriceMode::DIAMOND, PriceMode::DIAMOND),
         {150, 35, 38, 42, 45}},
        {"diamond shooter: bought for its upgrade price",
         "Shooter",
         Price(999, 1000, PriceMode::DIAMOND, PriceMode::DIAMOND),
         {1000, 1060, 1123}},
        {"diamond plant", "Plant", Price(3000, 20, PriceMode::COIN, PriceMode::DIAMOND), {3000, 22, 24, 26}},
        {"cash, as it is", "Skin", Price(5.99f, 50, PriceMode::CASH, PriceMode::CASH), {5.99f, 5.99f}},
    };
    for (const Case& c : cases) {
        // The slot itself stays unowned; the level is passed to CaculatePrice, so the loop needs
        // no stored levels.
        Slot s = MakeSlot(Item(c.category, c.price));
        for (size_t n = 0; n < c.byLevel.size(); ++n)
            EXPECT_FLOAT_EQ(s.button->CaculatePrice(static_cast<int>(n)), c.byLevel[n])
                << c.label << " at " << n;
    }
    // A cash price keeps its decimals and gets a dollar sign; a coin price prints as a whole
    // number without a mark.
    EXPECT_EQ(UpgradeButton::PriceLabel(5.99f, PriceMode::CASH), "5.99$");
    EXPECT_EQ(UpgradeButton::PriceLabel(1060.f, PriceMode::COIN), "1060");
}

TEST_F(UpgradeButtonTest, BuyingTakesTheGoldStoresTheLevelAndMountsTheItem) {
    Slot s = MakeSlot(Item("Shooter", Price(300, 300, PriceMode::COIN, PriceMode::COIN)));
    EXPECT_FALSE(s.slot->missileSlotClick->interactible) << "not owned: greyed";
    EXPECT_EQ(s.button->lvText->text, "Lv. 0");
    EXPECT_EQ(s.button->priceText->text, "300");
    EXPECT_FALSE(s.button->interactable) << "an empty wallet";

    // A click without enough gold must leave no trace but the error sound: the key is not even
    // created, so the item still counts as never bought.
    s.button->OnClick();
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_FALSE(Prefs().HasKey("Item_Shooter"));

    wallet->IncreaseGold(400);  // the wallet's change re-evaluates the button
    EXPECT_TRUE(s.button->interactable);
    s.button->OnClick();
    // 400 - 300 = 100. The button then shows the price of the next level, 317, and goes grey again
    // because 100 does not cover it.
    EXPECT_EQ(wallet->Gold(), 100);
    EXPECT_EQ(Prefs().GetInt("Item_Shooter", 0), 1);
    EXPECT_EQ(s.button->priceText->text, "317");
    EXPECT_EQ(s.button->lvText->text, "Lv. 1");
    EXPECT_TRUE(s.slot->isSet) << "the first level mounts it";
    EXPECT_FALSE(s.button->interactable) << "317 > 100";

    wallet->IncreaseGold(300);
    s.button->OnClick();
    // 100 + 300 - 317 = 83: the second click pays the level 1 price, not the buying price again.
    EXPECT_EQ(wallet->Gold(), 83);
    EXPECT_EQ(Prefs().GetInt("Item_Shooter", 0), 2);
}

TEST_F(UpgradeButtonTest, TheMaximumEndsTheUpgrades) {
    // Stored before the slot is built, so the button finds level 5 of 5 at once, without an
    // upgrade having led there.
    Prefs().SetInt("Item_Shooter", 5);
    // More than enough gold, so the maximum is the one reason left for refusing the click.
    wallet->IncreaseGold(100000);
    Slot s = MakeSlot(Item("Shooter", Price(300, 300, PriceMode::COIN, PriceMode::COIN), -1, 5));
    EXPECT_TRUE(s.button->isMax);
    EXPECT_EQ(s.button->priceText->text, "MAX");
    EXPECT_FALSE(s.button->interactable);
    s.button->OnClick();
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_EQ(wallet->Gold(), 100000);
    EXPECT_EQ(Prefs().GetInt("Item_Shooter", 0), 5);
}

TEST_F(UpgradeButtonTest, LocksByWorldAndTheAnnouncement) {
    auto* popUp = MakeWith<UnlockPopUp_UI>("UnlockPopUp");
    struct Case {
        int unLockStage;
        int nextStage;
        bool tutorial;
        bool locked;
        bool queued;
    };
    // With ten stages a world, an item of world 2 is locked at stage 19 and open at 20. World 0 is
    // open from the beginning but still announced, whereas -1 is neither locked nor announced. In
    // the last row the item is open, yet the running tutorial keeps it out of the queue.
    const Case cases[] = {
        {2, 19, false, true, false}, {2, 20, false, false, true}, {-1, 0, false, false, false},
        {0, 0, false, false, true},  {2, 25, true, false, false},
    };
    for (const Case& c : cases) {
        // All cases use the same item key, so the level and the announcement flag of the previous
        // case have to go, or they would decide this one.
        Prefs().DeleteKey("Item_Shooter");
        Prefs().DeleteKey("Item_ShooterIsUnlock");
        Prefs().SetBool("IsTutorialFirst", c.tutorial);
        popUp->unlockShooterInfoes.clear();
        // Set before the slot is built, because the lock is checked from the first evaluation on.
        stage->nextStageNum = c.nextStage;
        // Gold for any price here, so interactable depends on the lock alone.
        wallet->IncreaseGold(100000);
        Slot s = MakeSlot(Item("Shooter", Price(300, 300, PriceMode::COIN, PriceMode::COIN), c.unLockStage));
        SCOPED_TRACE(testing::Message()
                     << "unlock world " << c.unLockStage << ", next stage " << c.nextStage);
        EXPECT_EQ(s.button->IsLocked(), c.locked);
        EXPECT_EQ(s.button->interactable, !c.locked);
        EXPECT_EQ(s.button->unlockObj->activeSelf(), c.locked);
        if (c.locked) {
            EXPECT_EQ(s.button->unlockText->text, "Glacier");
            EXPECT_FALSE(s.button->priceText->gameObject()->activeSelf());
            // A locked item gets its flag written as false, not just left out. HasKey together
            // with a default of true tells a stored false from a missing key.
            EXPECT_TRUE(Prefs().HasKey("Item_ShooterIsUnlock"));
            EXPECT_FALSE(Prefs().GetBool("Item_ShooterIsUnlock", true));
        }
        EXPECT_EQ(popUp->unlockShooterInfoes.size(), c.queued ? 1u : 0u);
        // Every wallet change re-evaluates; the item is still queued once.
        wallet->IncreaseGold(1);
        EXPECT_EQ(popUp->unlockShooterInfoes.size(), c.queued ? 1u : 0u);
        // The cases share one wallet and one item key, so the finished slot is switched off before
        // the next case changes the gold.
        s.slot->gameObject()->SetActive(false);
    }
}

TEST_F(UpgradeButtonTest, ACashItemIsOnlyGrantedByTheStore) {
    // Plenty of both currencies, so if the button ever charged the wallet for a cash item, the
    // balances checked below would show it.
    wallet->IncreaseGold(100000);
    wallet->IncreaseDiamond(1000);
    Slot s = MakeSlot(Item("Skin", Price(5.99f, 50, PriceMode::CASH, PriceMode::DIAMOND)));
    EXPECT_TRUE(s.button->interactable);
    EXPECT_EQ(s.button->priceText->text, "5.99$");
    s.button->OnClick();
    EXPECT_EQ(Prefs().GetInt("Item_Skin", 0), 0) << "no store: nothing granted";
    int asked = 0;
    // With a listener the click only raises the request. Level and wallet stay as they are until
    // the store calls Upgrade.
    s.button->cashPurchase.Add([&] { ++asked; });
    s.button->OnClick();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Prefs().GetInt("Item_Skin", 0), 0);
    EXPECT_EQ(wallet->Gold(), 100000);
    EXPECT_EQ(wallet->Diamond(), 1000);
    s.button->Upgrade();  // the store's grant once paid
    EXPECT_EQ(Prefs().GetInt("Item_Skin", 0), 1);
    // Once owned, the item is priced in its upgrade currency, so further levels cost diamonds
    // rather than cash.
    EXPECT_EQ(s.button->priceMode, PriceMode::DIAMOND);

    // A locked cash item cannot be bought.
    stage->nextStageNum = 0;
    // World 1 starts at stage 10 and the next stage is 0, so the item is locked. The click must
    // not raise a purchase request, and the counter stays at 1.
    Slot locked = MakeSlot(Item("Shooter", Price(4.99f, 50, PriceMode::CASH, PriceMode::DIAMOND), 1));
    EXPECT_FALSE(locked.button->interactable);
    locked.button->cashPurchase.Add([&] { ++asked; });
    locked.button->OnClick();
    EXPECT_EQ(asked, 1);
}

TEST_F(UpgradeButtonTest, TheLevelledCopyGrowsFromTheCatalogueValues) {
    struct Case {
        std::string category;
        Info info;
        int level;
        float solidity, coolTime, power;
    };
    // A value of -1 means the item lacks that stat, and it stays -1 at every level. Growth counts
    // from level 1, where the copy equals the catalogue. The shooter at level 4 has three steps:
    // solidity 20 + 3 x 2 = 26 and power 6 + 3 = 9. The skin at level 3 gains 2 x 15 = 30, and the
    // passive at level 6 loses 5 x 0.1 = 0.5 of its cool time.
    const Case cases[] = {
        {"Shooter", Info(6.f, 1.f, 20.f, 0.5f, -1.f), 4, 26.f, 1.f, 9.f},
        {"Skin", Info(-1.f, -1.f, 100.f, -1.f, 15.f), 3, 130.f, -1.f, -1.f},
        {"Passive", Info(-1.f, 2.f, -1.f, -1.f, 0.1f), 6, -1.f, 1.5f, -1.f},
        {"Shooter", Info(6.f, 1.f, 20.f, 0.5f, -1.f), 1, 20.f, 1.f, 6.f},
    };
    for (const Case& c : cases) {
        // Must come before MakeSlot, which computes the levelled copy from the stored level.
        Prefs().SetInt("Item_" + c.category, c.level);
        Slot s = MakeSlot(Item(c.category, Price(), -1, -1, c.info));
        const Info& grown = s.slot->upgradeMissileInfo->info;
        EXPECT_FLOAT_EQ(grown.solidity, c.solidity) << c.category << " " << c.level;
        EXPECT_FLOAT_EQ(grown.coolTime, c.coolTime) << c.category << " " << c.level;
        EXPECT_FLOAT_EQ(grown.power, c.power) << c.category << " " << c.level;
        // The growth goes into a separate copy. If it changed the catalogue record, the next
        // calculation would start from values already grown.
        EXPECT_FLOAT_EQ(s.slot->missileInfo->info.solidity, c.info.solidity) << "the catalogue stays";
        // An upgrade reaches the same record (a mounted shooter keeps it).
        std::shared_ptr<ShooterInfo> mounted = s.slot->upgradeMissileInfo;
        s.button->Upgrade();
        // Compares the pointers, not the contents: Upgrade has to rewrite the record in place,
        // since replacing it would leave earlier holders with old values.
        EXPECT_EQ(s.slot->upgradeMissileInfo, mounted);
    }
    // Decimals appear only when needed: 26 prints without a trailing ".0".
    EXPECT_EQ(StatWindow_UI::Number(1.5f), "1.5");
    EXPECT_EQ(StatWindow_UI::Number(26.f), "26");
}

}  // namespace
