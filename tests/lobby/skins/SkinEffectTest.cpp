/*
 * Checks what a skin does while it is worn and how skins are used up one after another in a run.
 * SkinEffect turns a skin's file name into an effect on ApplySkinEffect and takes it back on
 * CancleSkinEffect, so most tests apply, look, cancel and look again. RelayGroup_UI sits on top of
 * it: it reads the skin row, applies the current skin's effect, and on a loss cancels that effect
 * and moves to the next skin. The relay tests therefore read the effect's flags to see which
 * planet is in use.
 */
#include "lobby/skins/SkinEffect.h"

#include <gtest/gtest.h>

#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEquipment.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/abilities/AbilitySelect_UI.h"

namespace {

// The effect is chosen by the file name, so the category stays 0 and the other data is left at its
// default.
std::shared_ptr<ShooterInfo> Skin(const std::string& name) {
    return std::make_shared<ShooterInfo>(name, "Skin", 0, Info());
}

// A `max` of -1 stands for no maximum. The level is set after construction, as the constructor is
// given none.
std::shared_ptr<AbilityInfo> Ability(int level, int max) {
    auto a = std::make_shared<AbilityInfo>("IncreaseGold", "", "", max, 0, false, false, 100.f, 10.f, 0.f,
                                           1.f, Price());
    a->level = level;
    return a;
}

class SkinEffectTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        MakeWith<PoolMgr>("PoolMgr");
        wallet = MakeWith<GoldMgr>("GoldMgr");
        database = MakeWith<ItemDatabase>("ItemDatabase");
        effects = MakeWith<SkinEffect>("SkinEffect");
        effects->database = database;
        // The template's build function adds nothing, so the pool is filled with bare objects; the
        // tests look at the pool and not at the fire.
        effects->fire = Template{"Fire", [](GameObject&) {}};
    }
    GoldMgr* wallet = nullptr;
    ItemDatabase* database = nullptr;
    SkinEffect* effects = nullptr;
};

// Each ability's raise while "Skin_2" is on, and its level again after the cancel.
TEST_F(SkinEffectTest, Skin2RaisesEachAbilityByWhatItsMaximumAllowsAndUndoes) {
    struct Case {
        int level, max, raised;
        bool recorded;
    };
    // The raise is 3, cut to the room left: level 8 of 10 would reach 11, so it gains 2. With a
    // maximum of -1 the cut must be skipped, or 5 would drop to -1.
    const Case cases[] = {
        {0, 10, 3, true},     // far below its maximum: the full raise
        {8, 10, 10, true},    // two below: raised by two
        {10, 10, 10, false},  // at its maximum: untouched, no record
        {5, -1, 8, true},     // no maximum: the full raise, never a lowering
        {0, -1, 3, true},
    };
    database->abilityList.clear();
    for (const Case& c : cases) database->abilityList.push_back(Ability(c.level, c.max));
    effects->ApplySkinEffect(*Skin("Skin_2"));
    size_t records = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(database->abilityList[i]->level, cases[i].raised) << "case " << i;
        records += cases[i].recorded ? 1 : 0;
    }
    // Four of the five abilities changed, so four records are expected; the one already at its
    // maximum leaves none.
    EXPECT_EQ(effects->isChangedAbilityInfoes.size(), records);
    // The cancel has to take back the amount really added: the ability raised from 8 to 10 returns
    // to 8, where taking off a flat 3 would leave it at 7.
    effects->CancleSkinEffect(*Skin("Skin_2"));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(database->abilityList[i]->level, cases[i].level) << "case " << i;
    EXPECT_TRUE(Logged("Start Skin Effect : IncreaseAbilityLevel"));
    EXPECT_TRUE(Logged("End Skin Effect : DecreaseAbilityLevel"));
}

// The raise is the run's: the stored levels the upgrades write are untouched.
TEST_F(SkinEffectTest, Skin2StoresNothing) {
    SecurePrefs::Default().SetInt("IncreaseGold", 2);
    SecurePrefs::Default().Save();
    // The level in memory starts equal to the stored 2 and rises to 5; the stored value is read
    // again afterwards to show that it did not follow.
    database->abilityList = {Ability(2, -1)};
    effects->ApplySkinEffect(*Skin("Skin_2"));
    EXPECT_EQ(database->abilityList[0]->level, 5);
    EXPECT_EQ(SecurePrefs::Default().GetInt("IncreaseGold", 0), 2);
}

// A stand-in for the ability panel that records the fourth card's state.
class CardPanel : public AbilitySelect_UI {
  public:
    bool bonusShown = false;
    void ActiveBonusButton() override { bonusShown = true; }
    void DisableBonusButton() override { bonusShown = false; }
};

TEST_F(SkinEffectTest, Skin7ShowsTheFourthAbilityCardWhileItIsOn) {
    auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
    auto* panel = MakeWith<CardPanel>("AbilitySelectPanel");
    // The effect is handed no panel by the test. The panel is placed under the EquipmentMgr's
    // ability equipment, and the effect has to reach it from there.
    hub->abilityEquipment = MakeWith<AbilityEquipment>("AbilityEquipment");
    hub->abilityEquipment->abilitySelect = panel;
    effects->ApplySkinEffect(*Skin("Skin_7"));
    EXPECT_TRUE(panel->bonusShown);
    effects->CancleSkinEffect(*Skin("Skin_7"));
    EXPECT_FALSE(panel->bonusShown);
}

TEST_F(SkinEffectTest, FasterShootersByMountCategory) {
    struct Case {
        const char* skin;
        float side, sideBottom, bottom, main;
    };
    // Each number is the factor for one mount category: `side` is category 1, `sideBottom` 2,
    // `bottom` 3 and `main` 0. "Skin_1" is the control that changes none of them.
    const Case cases[] = {
        {"Skin_4", 1.3f, 1.f, 1.f, 1.f}, {"Skin_9", 1.f, 1.3f, 1.3f, 1.f}, {"Skin_1", 1.f, 1.f, 1.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        effects->ApplySkinEffect(*Skin(c.skin));
        auto at = [](int category) { return ShooterInfo("S", "Shooter", category, Info()); };
        // Categories 1 and 0 are checked as the product of both getters. For "Skin_4" that is 1.3
        // * 1 = 1.3, which shows that the bonus comes from one getter and is not counted twice.
        EXPECT_EQ(effects->GetFastSecondShooter(at(1)) * effects->GetFastThirdAndForthShooter(at(1)), c.side);
        EXPECT_EQ(effects->GetFastThirdAndForthShooter(at(2)), c.sideBottom);
        EXPECT_EQ(effects->GetFastThirdAndForthShooter(at(3)), c.bottom);
        EXPECT_EQ(effects->GetFastSecondShooter(at(0)) * effects->GetFastThirdAndForthShooter(at(0)), c.main);
        effects->CancleSkinEffect(*Skin(c.skin));
        // After the cancel the factor must be back at 1, since the next case runs on the same
        // SkinEffect object.
        EXPECT_EQ(effects->GetFastSecondShooter(at(1)), 1.f);
    }
}

TEST_F(SkinEffectTest, FirePoolIsMadeOnceAndGuideFollowsSkin8) {
    effects->ApplySkinEffect(*Skin("Skin_5"));
    // The second apply must find the pool made by the first: there is still one entry in the pool
    // dictionary, holding ten objects.
    effects->ApplySkinEffect(*Skin("Skin_5"));
    EXPECT_TRUE(effects->IsDestroy());
    ASSERT_TRUE(effects->firePool);
    EXPECT_EQ(effects->firePool->allPoolCnt, 10);
    EXPECT_EQ(PoolMgr::Instance()->PoolDic().size(), 1u);
    effects->CancleSkinEffect(*Skin("Skin_5"));
    EXPECT_FALSE(effects->IsDestroy());
    EXPECT_TRUE(effects->firePool) << "the pool stays";
    effects->ApplySkinEffect(*Skin("Skin_8"));
    EXPECT_TRUE(effects->IsGuide());
    effects->CancleSkinEffect(*Skin("Skin_8"));
    EXPECT_FALSE(effects->IsGuide());
}

TEST_F(SkinEffectTest, IncomePaysEvery25SecondsAndResumesWithAPayment) {
    effects->ApplySkinEffect(*Skin("Skin_6"));
    // The first payment falls due at 1 s, so nothing has come at 0.9 s and 300 has come at 1.1 s.
    // The next is due 25 s after that, at 26 s, and the clock reaches 26.1 s.
    Advance(0.9f);
    EXPECT_EQ(wallet->Gold(), 0);
    Advance(0.2f);
    EXPECT_EQ(wallet->Gold(), 300) << "1 s after the first apply";
    Advance(25.f);
    EXPECT_EQ(wallet->Gold(), 600);
    effects->CancleSkinEffect(*Skin("Skin_6"));
    // The 30 s are longer than one 25 s interval, so an income that went on running after the
    // cancel would show up here.
    Advance(30.f);
    EXPECT_EQ(wallet->Gold(), 600);
    effects->ApplySkinEffect(*Skin("Skin_6"));
    EXPECT_EQ(wallet->Gold(), 900) << "a resumed income pays at once";
    // "Skin_10" pays in diamonds and has its own first apply, so its one-second wait starts afresh
    // although the gold income was already resumed.
    effects->ApplySkinEffect(*Skin("Skin_10"));
    Advance(1.1f);
    EXPECT_EQ(wallet->Diamond(), 1);
}

class RelayTest : public SkinEffectTest {
  protected:
    // A skin row holding `skins` and a strip of four items.
    RelayGroup_UI* MakeRelay(const std::vector<std::string>& skins) {
        // The relay gets no pointer to this row. It finds it as the SkinSetting_UI instance, so
        // the row has to exist before the relay is set up.
        auto* row = MakeWith<SkinSetting_UI>("SkinSetting");
        for (const std::string& name : skins) {
            auto* slot = MakeWith<SkinSettingItem_UI>("Slot");
            slot->isSet = true;
            slot->info = Skin(name);
            row->skinSettingItems.push_back(slot);
        }
        auto* relay = MakeWith<RelayGroup_UI>("Relay");
        for (int i = 0; i < 4; ++i) {
            auto* item = MakeWith<RelayItem_UI>("Item", relay->gameObject());
            item->cGroup = item->gameObject()->AddComponent<UI::CanvasGroup>();
            item->numText = item->gameObject()->AddComponent<UI::Text>();
            // The items start hidden, so an item seen active later was switched on by the relay:
            // with three skins, items 0 to 2 show and item 3 stays off.
            item->gameObject()->SetActive(false);
            relay->relayItems.push_back(item);
        }
        effects->group = relay;
        return relay;
    }
};

TEST_F(RelayTest, PlanetsAreUsedInRowOrderUntilOneIsLeft) {
    RelayGroup_UI* relay = MakeRelay({"Skin_4", "Skin_9", "Skin_1"});
    relay->Init();
    EXPECT_EQ(relay->RemainRelay(), 3);
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_4");
    EXPECT_TRUE(effects->isFastSecondShooter);
    EXPECT_TRUE(relay->relayItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(relay->relayItems[3]->gameObject()->activeSelf());

    // Moving on swaps the effects as well as the current info: the flag of "Skin_4" is cleared
    // before that of "Skin_9" is relied on. The count goes 3, 2, 1, and the refused call leaves it
    // at 1 with the last planet still current.
    EXPECT_TRUE(relay->UseNextPlanet());
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_9");
    EXPECT_FALSE(effects->isFastSecondShooter);
    EXPECT_TRUE(effects->isFastThirdAndForthShooter);
    EXPECT_EQ(relay->RemainRelay(), 2);
    EXPECT_TRUE(relay->UseNextPlanet());
    EXPECT_FALSE(relay->UseNextPlanet()) << "the last planet has no spare";
    EXPECT_EQ(relay->RemainRelay(), 1);
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_1");
}

TEST_F(RelayTest, ARunWithOneSkinHasNoSpareAndReviveReappliesTheEffect) {
    RelayGroup_UI* relay = MakeRelay({"Skin_8"});
    // Init is not called first, so the loss itself has to read the row and then find that there is
    // no second skin.
    EXPECT_FALSE(relay->UseNextPlanet());
    EXPECT_FALSE(effects->IsGuide()) << "the lost planet's effect ends";
    // The revive works on the same planet, whose info the refused call kept, and so its effect can
    // be applied again.
    relay->ContinueRecovery();
    EXPECT_TRUE(effects->IsGuide());
}

TEST_F(RelayTest, TheStripLabelsThePlanetsAndHidesTheLostOnes) {
    RelayGroup_UI* relay = MakeRelay({"Skin_1", "Skin_3", "Skin_4", "Skin_6"});
    relay->Init();
    const char* labels[] = {"1st", "2nd", "3rd", "4th"};
    // Each place is 0.15 fainter than the one before, so the third has 1 - 2 * 0.15 = 0.7.
    const float setUp[] = {1.f, 0.85f, 0.7f, 0.55f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(relay->relayItems[i]->numText->text, labels[i]);
        EXPECT_FLOAT_EQ(relay->relayItems[i]->cGroup->alpha, setUp[i]);
    }
    ASSERT_TRUE(relay->UseNextPlanet());
    // The strip is refreshed by this call after the loss.
    relay->SetItems();
    EXPECT_FALSE(relay->relayItems[0]->gameObject()->activeSelf());
    // The planets left keep the alpha of their own place: the second stays at 0.85 and does not
    // move up to 1.
    const float shown[] = {0.85f, 0.7f, 0.55f};
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(relay->relayItems[i]->cGroup->alpha, shown[i - 1]);
}

// The strip shown in the lobby reads nothing: the row the player lines up afterwards is what play uses.
TEST_F(RelayTest, TheRowIsReadWhenPlayStartsNotWhenTheStripIsFirstShown) {
    auto* buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
    RelayGroup_UI* relay = MakeRelay({"Skin_1"});
    Step();
    EXPECT_FALSE(relay->isInit);
    // Hiding and showing the strip runs its activation code again, which must not read the row
    // early and fix it at one skin.
    relay->gameObject()->SetActive(false);
    relay->gameObject()->SetActive(true);
    EXPECT_FALSE(relay->isInit) << "shown again in the lobby: still not set up";
    auto* second = MakeWith<SkinSettingItem_UI>("Slot");
    second->isSet = true;
    second->info = Skin("Skin_8");
    SkinSetting_UI::Instance()->skinSettingItems.push_back(second);
    // The start event sets the relay up with no direct Init call. The count of 2 includes the slot
    // added after the strip was first shown.
    buttons->OnInfinityModeStartButtonClickEvent.Raise();
    EXPECT_TRUE(relay->isInit);
    EXPECT_EQ(relay->RemainRelay(), 2);
}

// However the relay was set up, a revive puts the current planet's effect back.
TEST_F(RelayTest, ARevivePutsTheEffectBackWhenTheRelayWasSetUpByALoss) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    RelayGroup_UI* relay = MakeRelay({"Skin_8"});
    Step();
    EXPECT_FALSE(relay->UseNextPlanet());
    EXPECT_FALSE(effects->IsGuide());
    // The test calls nothing on the relay here; the stage's event alone has to lead to the effect
    // being applied again.
    stage->StageContinuEvent.Raise();
    EXPECT_TRUE(effects->IsGuide());
}

TEST_F(RelayTest, InTheFirstRunTutorialEveryLossStartsThePassiveStep) {
    SecurePrefs::Default().SetBool("IsTutorialFirst", true);
    auto* tutorial = MakeWith<Tutorial>("Tutorial");
    RelayGroup_UI* relay = MakeRelay({"Skin_1", "Skin_3"});
    Step();
    EXPECT_TRUE(relay->UseNextPlanet());
    EXPECT_TRUE(tutorial->isUsePassiveStart);
    // The flag is cleared between the losses, so the second check proves that the loss without a
    // spare sets it too.
    tutorial->SetPassiveState(false);
    EXPECT_FALSE(relay->UseNextPlanet());
    EXPECT_TRUE(tutorial->isUsePassiveStart);
}

}  // namespace
