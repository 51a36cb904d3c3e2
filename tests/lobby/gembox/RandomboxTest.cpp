/*
 * Follows a prize box from the field to the payout. A player's missile sends the box to the
 * counter, a tap on the counter opens the panel, and the panel draws its prize when it is
 * activated; OpenBox then grants the prize and CloseBox drops it. While open, the panel holds a
 * pause under its own key and stops the joystick, and it must give both back however it closes.
 * Tests that need the grant store BuyNoAds first, so that OpenBox pays without a video.
 */
#include "lobby/gembox/Randombox.h"

#include <gtest/gtest.h>

#include "core/catalogue/ItemDatabase.h"
#include "core/framework/TimeMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/gembox/RandomboxButton_UI.h"
#include "lobby/gembox/RandomboxPanel_UI.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/shop/AbilityUpgrade.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/Missile.h"

namespace {

// The name fills both leading arguments, and the ability's level is stored under it plus
// "Upgrade", as in CriticalUpgrade.
std::shared_ptr<AbilityInfo> Ability(const std::string& name, int maxUpgrade, bool locked, float weight) {
    return std::make_shared<AbilityInfo>(name, name, "", maxUpgrade, 0, false, locked, 10.f, 5.f, weight, 1.f,
                                         Price{});
}

TEST(GemBoxGold, PrizeGrowsWithTheFurthestStage) {
    struct Case {
        int num, nextStage, gold;
    };
    // The expected values follow num * (1.3 + 0.3 * nextStage), cut to a whole number: 100 at 9
    // gives 100 * 4 = 400, 150 at 4 gives 150 * 2.5 = 375, and 7 at 2 gives 13.3, paid as 13.
    const Case cases[] = {{100, 9, 400}, {100, 0, 130}, {150, 4, 375}, {7, 2, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(RandomboxPanel_UI::GoldPrize(c.num, c.nextStage), c.gold) << c.num << " at " << c.nextStage;
}

class GemBoxTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Use<RecordingAds>();
        MakeWith<AdsCommunicator>("AdsCommunicator");
        MakeWith<AdMgr>("AdMgr");
        wallet = MakeWith<GoldMgr>("GoldMgr");
        time = MakeWith<TimeMgr>("TimeMgr");
        joystick = MakeWith<VirtualJoystickCtrl>("Joystick");
        // The hangar's catalogue, set by hand (its builder is not run here).
        GameObject* hangar = MakeObject("Hangar");
        // This object is never activated, so the lists the tests fill in are not rebuilt;
        // MakePanel still reaches the inventory through the database's object.
        hangar->SetActive(false);
        database = hangar->AddComponent<ItemDatabase>();
        hangar->AddComponent<MissileInventory>()->itemDatabase = database;
    }
    RandomboxPanel_UI* MakePanel(std::vector<RandomBoxItem> rows) {
        GameObject* go = MakeObject("RandomboxPanel");
        // The panel is returned inactive. Activating it pauses the game and draws the prize, so a
        // test must fill the catalogue and the stored levels before it does that.
        go->SetActive(false);
        go->AddComponent<UI::RectTransform>();
        auto* panel = go->AddComponent<RandomboxPanel_UI>();
        panel->randomBoxItems = std::move(rows);
        panel->inventory = database->gameObject()->GetComponent<MissileInventory>();
        panel->joystickCtrl = joystick;
        panel->descriptionText = MakeWith<UI::Text>("Text", go);
        panel->itemImage = MakeWith<UI::Image>("Icon", go);
        return panel;
    }
    static RandomBoxItem Row(RandomBoxItemType type, int num, float weight) {
        return {.type = type, .num = num, .probability = weight};
    }

    GoldMgr* wallet = nullptr;
    TimeMgr* time = nullptr;
    VirtualJoystickCtrl* joystick = nullptr;
    ItemDatabase* database = nullptr;
};

TEST_F(GemBoxTest, ThePanelPausesAndGivesTheJoystickBackAsItWas) {
    RandomboxPanel_UI* panel = MakePanel({Row(RandomBoxItemType::Gem, 5, 1.f)});
    // Both starting states are tried, because a panel that simply switched the joystick on when
    // closing would pass with true alone.
    for (bool running : {true, false}) {
        joystick->SetIsRunning(running);
        panel->gameObject()->SetActive(true);
        EXPECT_FALSE(joystick->isRunning);
        EXPECT_TRUE(time->IsKeyInRequestList(PauseKey::GemBox));
        EXPECT_EQ(Time::timeScale(), 0.f);
        panel->CloseBox();
        EXPECT_EQ(joystick->isRunning, running) << "back as it was";
        EXPECT_FALSE(time->IsPause());
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
    // Another pause held meanwhile stays.
    time->Pause(PauseKey::MyTurn);
    panel->gameObject()->SetActive(true);
    panel->CloseBox();
    EXPECT_TRUE(time->IsKeyInRequestList(PauseKey::MyTurn));
    EXPECT_FALSE(time->IsKeyInRequestList(PauseKey::GemBox));
}

TEST_F(GemBoxTest, AnAbilityPrizeRaisesTheStoredLevelNotTheOneASkinLends) {
    auto critical = Ability("Critical", 10, false, 30.f);
    database->abilityList = {critical, Ability("Done", 3, false, 50.f)};
    SecurePrefs::Default().SetInt("CriticalUpgrade", 2);
    SecurePrefs::Default().SetInt("DoneUpgrade", 3);
    // Loads the stored levels into the abilities, so it has to come after the SetInt calls and
    // before the loan is added.
    AbilityUpgrade::LoadProgress(database->abilityList);
    critical->level += 3;  // a skin's loan for this stage
    RandomboxPanel_UI* panel = MakePanel({Row(RandomBoxItemType::Ability, 1, 1.f)});
    SecurePrefs::Default().SetBool("BuyNoAds", true);
    panel->gameObject()->SetActive(true);
    // Done is at level 3 of 3 and has the larger weight, 50 against 30, so it would often be drawn
    // if it were not left out.
    ASSERT_EQ(panel->selectedAbility, critical) << "the one at its maximum is never drawn";
    EXPECT_EQ(panel->descriptionText->text, "Critical\nLevel up !");
    panel->OpenBox();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The stored level goes from 2 to 3 and the live one from 2 + 3 = 5 to 6. Storing the live
    // level instead would turn the skin's loan into a lasting upgrade.
    EXPECT_EQ(SecurePrefs::Default().GetInt("CriticalUpgrade"), 3);
    EXPECT_EQ(critical->level, 6);
    EXPECT_FALSE(time->IsPause());
}

TEST_F(GemBoxTest, ABoxWithNothingToGiveFallsBackToDiamondsAndNeverStaysPaused) {
    database->abilityList = {Ability("Done", 3, false, 50.f)};
    // LoadProgress is not called in this test, so it is the stored level, 3 of 3, that rules Done
    // out.
    SecurePrefs::Default().SetInt("DoneUpgrade", 3);
    struct Case {
        const char* what;
        std::vector<RandomBoxItem> rows;
    };
    // Each row set leaves nothing to draw: an ineligible ability, an empty passive list, weights
    // of zero or below, or no rows. The third also shows that the fallback uses its own amount and
    // not the 40 of the unusable gem row.
    const Case cases[] = {
        {"only an ability row, nothing eligible", {Row(RandomBoxItemType::Ability, 1, 10.f)}},
        {"only a passive row, no passive item", {Row(RandomBoxItemType::Passive, 1, 10.f)}},
        {"no positive weight",
         {Row(RandomBoxItemType::Gem, 40, 0.f), Row(RandomBoxItemType::Gold, 40, -2.f)}},
        {"no rows", {}},
    };
    SecurePrefs::Default().SetBool("BuyNoAds", true);
    // One wallet serves all the cases, so the expected total grows by the fallback amount each
    // time.
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RandomboxPanel_UI* panel = MakePanel(c.rows);
        panel->gameObject()->SetActive(true);
        EXPECT_EQ(panel->selectedItem.type, RandomBoxItemType::Gem);
        EXPECT_EQ(panel->descriptionText->text, "GEM x" + std::to_string(RandomboxPanel_UI::kFallbackGems));
        panel->OpenBox();
        expected += RandomboxPanel_UI::kFallbackGems;
        EXPECT_EQ(wallet->Diamond(), expected);
        EXPECT_FALSE(time->IsPause());
    }
    // With the ability row beside a usable one, the usable one is drawn.
    RandomboxPanel_UI* panel =
        MakePanel({Row(RandomBoxItemType::Ability, 1, 1000.f), Row(RandomBoxItemType::Gold, 100, 1.f)});
    // If the ineligible ability row still counted, its weight of 1000 against 1 would win nearly
    // every draw. The gold row's 100 becomes 100 * 1.3 = 130 at stage 0.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->selectedItem.type, RandomBoxItemType::Gold);
    EXPECT_EQ(panel->descriptionText->text, "Gold x130");
    panel->CloseBox();
    EXPECT_EQ(wallet->Gold(), 0) << "closed without the video: nothing";
    EXPECT_FALSE(time->IsPause());
}

TEST_F(GemBoxTest, AVideoThatIsNotReadyGrantsNothingAndThePanelStays) {
    RandomboxPanel_UI* panel = MakePanel({Row(RandomBoxItemType::Gem, 5, 1.f)});
    panel->gameObject()->SetActive(true);
    // BuyNoAds is not stored here and no video has been loaded, so the prize stays unpaid and the
    // pause stays held while the panel is open.
    panel->OpenBox();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(wallet->Diamond(), 0);
    EXPECT_TRUE(time->IsKeyInRequestList(PauseKey::GemBox));
}

TEST_F(GemBoxTest, APassivePrizeAddsOneToTheItemsCount) {
    database->passiveList = {std::make_shared<ShooterInfo>("Shield", "Passive", 5, Info())};
    database->passiveList[0]->name = "Shield";
    // Starting from 2 tells adding one, which gives 3, apart from writing a fixed 1.
    SecurePrefs::Default().SetInt("ShieldButton", 2);
    RandomboxPanel_UI* panel = MakePanel({Row(RandomBoxItemType::Passive, 1, 1.f)});
    SecurePrefs::Default().SetBool("BuyNoAds", true);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->descriptionText->text, "Shield");
    panel->OpenBox();
    EXPECT_EQ(SecurePrefs::Default().GetInt("ShieldButton"), 3);
}

class GemBoxFieldTest : public GemBoxTest {
  protected:
    void SetUp() override {
        GemBoxTest::SetUp();
        MakeWith<Camera>("Main Camera")->gameObject()->tag = "MainCamera";
        GameObject* c = MakeObject("Counter");
        c->AddComponent<UI::RectTransform>();
        counter = c->AddComponent<RandomboxButton_UI>();
        counter->numText = MakeWith<UI::Text>("Num", c);
        // The panel comes back inactive from MakePanel, so it does not pause the game until the
        // counter opens it.
        counter->randomboxPanel = MakePanel({Row(RandomBoxItemType::Gem, 5, 1.f)})->gameObject();
    }
    Randombox* MakeBox() {
        auto* box = MakeWith<Randombox>("Randombox");
        box->gameObject()->AddComponent<CircleCollider2D>()->isTrigger = true;
        return box;
    }
    Collider2D* MakeMissile(const std::string& tag, bool enemy) {
        GameObject* go = MakeObject("Shot");
        // Tag and isEnemy are set separately, so a test can make a shot that fails just one of the
        // two conditions.
        go->tag = tag;
        go->AddComponent<Missile>()->isEnemy = enemy;
        return go->AddComponent<CircleCollider2D>();
    }
    RandomboxButton_UI* counter = nullptr;
};

TEST_F(GemBoxFieldTest, OnlyAPlayerMissileCollectsABoxAndOnlyOnce) {
    EXPECT_EQ(RandomboxButton_UI::Instance.get(), counter);
    EXPECT_FALSE(counter->gameObject()->activeSelf()) << "hidden with no box";
    Randombox* box = MakeBox();
    Advance(1.f);
    // One second at 0.5 a second moves the box from 0 to -0.5; the tolerance allows for the frame
    // steps.
    EXPECT_NEAR(box->transform()->position().x, -0.5f, 0.02f) << "drifts left at 0.5 a second";
    // Hits are delivered by direct calls, so the result does not depend on where the colliders
    // are.
    box->OnTriggerEnter2D(MakeMissile("Missile", true));
    box->OnTriggerEnter2D(MakeMissile("Enemy", false));
    EXPECT_FALSE(box->isDestroy) << "enemy missiles and other tags pass through";
    Collider2D* shot = MakeMissile("Missile", false);
    box->OnTriggerEnter2D(shot);
    // The second hit comes before any frame has run, while the box still exists, so isDestroy has
    // to stop it from counting again.
    box->OnTriggerEnter2D(shot);
    EXPECT_TRUE(box->isDestroy);
    // The Ref turns empty when the box is destroyed, which the wait below relies on; the plain
    // pointer must not be used after that.
    Ref<Randombox> flying = box;
    ASSERT_TRUE(StepUntil([&] { return !flying; }, 3.f)) << "it reaches the counter and goes";
    EXPECT_EQ(counter->boxNum, 1) << "one box for two hits";
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    EXPECT_EQ(counter->numText->text, "1");

    counter->IncreaseBox();
    counter->IncreaseBox();
    EXPECT_EQ(counter->numText->text, "3");
    // The flown box and the two added ones make three, and each click uses up one. The panel is
    // hidden after each click so that the next one has to open it again.
    for (int i = 0; i < 3; ++i) {
        counter->RandomboxButtontClick();
        EXPECT_TRUE(counter->randomboxPanel->activeSelf());
        counter->randomboxPanel->SetActive(false);
    }
    EXPECT_EQ(counter->boxNum, 0);
    EXPECT_FALSE(counter->gameObject()->activeSelf()) << "the last box opened hides it";
}

}  // namespace
