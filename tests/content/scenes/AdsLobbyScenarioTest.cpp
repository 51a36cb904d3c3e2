// The ads and services of the real "Main" as a player meets them: the paced interstitial on the ways out of
// a finished stage, the lobby's timed free rewards, the supply offer's dialog, the credits panel with its
// privacy and ads-settings buttons, the first-start record and the developer panel's ads buttons. The ads
// service is the recording stand-in; the test raises its events.
#include <gtest/gtest.h>

#include <chrono>

#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/promo/Interstitial.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/dev/DevSwitch.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/ads/RewardClock.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/services/EnterUserInfo.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "platform/testing/RecordingAnalytics.h"
#include "platform/testing/RecordingAndroid.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/clientlib/ClientLibFixture.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"

namespace {

using namespace std::chrono;

// Each test gets recording services, a fixed clock and a returning player's preferences. Main is
// not loaded here: a test first writes the preferences, counters or country that the scene reads
// as it starts.
class AdsLobbyScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ClientLibFixture::ResetLibrary();
        // Use installs the recorder and hands back a reference; the fixture keeps plain pointers
        // and does not own them.
        analytics = &Platform::Use<RecordingAnalytics>();
        ads = &Platform::Use<RecordingAds>();
        device = &Platform::Use<RecordingDevice>();
        android = &Platform::Use<RecordingAndroid>();
        // These counters are static and outlive the scene, so a value left by another test would
        // change how Main opens.
        StageMgr::continueNum = 0;
        StageMgr::continueStartStageNum = 0;
        UserHelpReward::dieNum = 0;
        // A fixed noon makes the stored times and the countdowns exact.
        RewardClock::SetForTests(sys_days{2026y / 12 / 27} + 12h);
        ReturningPlayer();
    }
    void TearDown() override {
        // The clock override is shared by the process as well and must not reach the next test.
        RewardClock::SetForTests(std::nullopt);
        StageMgr::continueNum = 0;
        UserHelpReward::dieNum = 0;
        ClientLibFixture::ResetLibrary();
        ContentFixture::TearDown();
    }

    // The interstitial pacing for the run, as the in-house library keeps it when the game has a back end
    // (without one no interstitial is showable): one per `interval` seconds.
    static Zorvan::Interstitial* MakePacing(int interval) {
        GameObject* host = GameObject::Create("CrossPromotion");
        // The tests load Main again and again; without this the pacing would be lost with the
        // first scene.
        DontDestroyOnLoad(host);
        auto* controller = host->AddComponent<Zorvan::CrossPromotion>();
        auto* pacing =
            GameObject::Create("Interstitial", host->transform())->AddComponent<Zorvan::Interstitial>();
        pacing->interval = interval;
        // The controller has to be told about its interstitial; being its child object is not
        // enough here.
        controller->interstitial = pacing;
        return pacing;
    }

    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }
    // Marks the tutorial as done and puts one starting shooter in stock, so that Main opens on the
    // lobby.
    static void ReturningPlayer() {
        Prefs().SetBool("IsTutorialFirst", false);
        Prefs().SetInt("SingleMissileShooter", 1);
        Prefs().Save();
    }

    // LoadScene only queues the load and FlushLoads carries it out; the step then runs the scene's
    // first frame. Preferences must be written before this call.
    void LoadMain() {
        SceneManager::LoadScene("Main");
        SceneManager::FlushLoads();
        Step();
    }
    // `old` is held as a Ref (null once destroyed): a new manager may be built at the old one's address.
    void WaitForNewMain(Ref<StageMgr> old) {
        // The old and new scenes share the name Main, so the name alone cannot tell that the
        // reload is over. The wait also needs a manager that exists and differs from the old one.
        ASSERT_TRUE(StepUntil([&] {
            StageMgr* s = StageMgr::Instance();
            return SceneManager::GetActiveScene().name == "Main" && s && s != old.get();
        }));
        Step();
    }
    AdsCommunicator* Wrapper() const { return AdsCommunicator::Instance(); }
    // Brings the service up in the order a device would: initialised first, then each ad loaded.
    // The wrapper must already exist, since its keys name the ad units, so this comes after
    // LoadMain.
    void ServiceReady() {
        ads->sdkInitialized.Raise("init");
        ReadyInterstitial();
        ads->SetLoaded(AdUnitType::RewardedVideo, Wrapper()->rv_clear.key);
        ads->rewardedVideo.loaded.Raise(Wrapper()->rv_clear.key);
    }
    // The recorder's state and the event are separate: SetLoaded changes what the service holds,
    // and Raise tells the listeners. Tests call this again after a show to have another ad ready.
    void ReadyInterstitial() {
        ads->SetLoaded(AdUnitType::Interstitial, Wrapper()->strInterstitialKey);
        ads->interstitial.loaded.Raise(Wrapper()->strInterstitialKey);
    }
    size_t Shows(AdUnitType type) const {
        size_t n = 0;
        // The name is tested first, so the first argument is read on Show calls alone.
        for (const auto& call : ads->calls())
            n += call.name == "Show" && call.args[0] == AdUnitTypeName(type);
        return n;
    }
    // Matches category and action and ignores whatever else the event carries.
    size_t Events(const char* category, const char* action) const {
        size_t n = 0;
        for (const AnalyticsEvent& e : analytics->events) n += e.category == category && e.action == action;
        return n;
    }

    // A missing object fails the test but ends only this helper; the caller carries on after it.
    void Click(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        ClickUi(*engine, go);
    }
    // This relies on Find passing over inactive objects, so a panel that exists but is hidden
    // counts as not shown.
    static bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }
    // A missing text comes back as a marker with its path, so a failed comparison says which
    // object was absent.
    static std::string TextAt(const std::string& path) {
        UI::Text* text = GameObject::Find(path) ? GameObject::Find(path)->GetComponent<UI::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }
    // A missing object or one without a button counts as not interactable.
    static bool Interactable(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        UI::Button* button = go ? go->GetComponent<UI::Button>() : nullptr;
        return button && button->IsInteractable();
    }

    // Starts the selected stage and loses it at once; the fail panel is up.
    void FailStage() {
        Click("Canvas/StageSelect/StartButton");
        StageMgr::Instance()->StageFailed();
        // The panel comes up some time after the failure, so wait up to 5 seconds before its
        // buttons are pressed.
        ASSERT_TRUE(StepUntil([] { return Shown("Canvas/FailResultPanel"); }, 5.f));
    }

    RecordingAnalytics* analytics = nullptr;
    RecordingAds* ads = nullptr;
    RecordingDevice* device = nullptr;
    RecordingAndroid* android = nullptr;
};

// --- The interstitial
// ---------------------------------------------------------------------------------------

TEST_F(AdsLobbyScenarioTest, LeavingAFailedStageShowsAPacedInterstitial) {
    LoadMain();
    ServiceReady();
    MakePacing(60);
    // 61 seconds carry the run past the 60-second interval, so the first interstitial is due.
    Advance(61.f);
    FailStage();
    EXPECT_EQ(Shows(AdUnitType::Interstitial), 0u) << "nothing while the panel is up";
    // Taken before the click, because the press starts the reload that replaces this manager.
    Ref<StageMgr> old = StageMgr::Instance();
    Click("Canvas/FailResultPanel/Panel/RestartButton");
    EXPECT_EQ(Shows(AdUnitType::Interstitial), 1u);
    EXPECT_EQ(Events("ADs", "IS"), 1u);
    WaitForNewMain(old);

    // The next one waits for the interval, counted from the one shown.
    ads->interstitial.shown.Raise(Wrapper()->strInterstitialKey);
    // A new ad is loaded so that the missing second show can be put down to pacing and not to an
    // empty slot.
    ReadyInterstitial();
    FailStage();
    old = StageMgr::Instance();
    Click("Canvas/FailResultPanel/Panel/RestartButton");
    // The recorder's calls add up over the test, so a total still at 1 means that this exit showed
    // nothing.
    EXPECT_EQ(Shows(AdUnitType::Interstitial), 1u) << "paced";
    WaitForNewMain(old);
    Advance(61.f);
    FailStage();
    Click("Canvas/FailResultPanel/Panel/BackButton");
    EXPECT_EQ(Shows(AdUnitType::Interstitial), 2u);
    EXPECT_EQ(Events("ADs", "IS"), 2u);
}

// Each case ends a stage as cleared and leaves by one button. All run with an ad loaded and no
// waiting time, so a count of 0 comes from the case's own condition.
TEST_F(AdsLobbyScenarioTest, NoInterstitialInTheTutorialWithAdsBoughtOffOrOnTheWayIntoPlay) {
    struct Case {
        const char* name;
        bool tutorial;
        bool noAds;
        const char* exit;
        size_t shows;
    };
    const Case cases[] = {
        {"the lobby after a clear", false, false, "Canvas/StageResultPanel/Panel/RestartButton", 1},
        {"the first-run tutorial", true, false, "Canvas/StageResultPanel/Panel/RestartButton", 0},
        {"ads bought off", false, true, "Canvas/StageResultPanel/Panel/RestartButton", 0},
        {"next goes straight into play", false, false, "Canvas/StageResultPanel/Panel/NextButton", 0},
    };
    MakePacing(Zorvan::Interstitial::EVERYTIME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's calls, so that Shows counts this case alone.
        ads->ClearCalls();
        Prefs().SetBool("IsTutorialFirst", c.tutorial);
        Prefs().SetBool("BuyNoAds", c.noAds);
        Prefs().Save();
        // The previous case may have left a stage to continue from, and Main would then open
        // somewhere else.
        StageMgr::continueNum = 0;
        LoadMain();
        ServiceReady();
        // The stage's end as its last kill brings it.
        StageMgr::Instance()->EndStage(true);
        StageMgr::Instance()->stageResultPanel->SetActive(true);
        // Gives the result panel time to settle before one of its buttons is pressed.
        Advance(3.f);
        Click(c.exit);
        EXPECT_EQ(Shows(AdUnitType::Interstitial), c.shows);
        ReturningPlayer();
        Prefs().SetBool("BuyNoAds", false);
        Prefs().Save();
    }
}

// --- The timed free rewards
// -----------------------------------------------------------------------------------

TEST_F(AdsLobbyScenarioTest, TheLobbysFreeGoldPaysOnceThenCountsDownAcrossARestart) {
    LoadMain();
    ASSERT_TRUE(Shown("Canvas/RewardButtons/AdsGoldButton"));
    ASSERT_TRUE(Shown("Canvas/RewardButtons/AdsDiamondButton"));
    // The reward is ten times the current stage's clear gold, worked out from the manager so that
    // the test follows the game's own numbers.
    const int gold = GoldMgr::Instance()->GetStageClearGold(StageMgr::Instance()->CurrentStageNum()) * 10;
    EXPECT_EQ(TextAt("Canvas/RewardButtons/AdsGoldButton/Price"), "x" + std::to_string(gold));
    EXPECT_EQ(TextAt("Canvas/RewardButtons/AdsDiamondButton/Price"), "x5");
    EXPECT_FALSE(Shown("Canvas/RewardButtons/AdsGoldButton/DisablePanel"));

    const int before = GoldMgr::Instance()->Gold();
    Click("Canvas/RewardButtons/AdsGoldButton");
    EXPECT_EQ(GoldMgr::Instance()->Gold(), before + gold);
    // The moment of the claim is stored rather than the time left, which is how the countdown can
    // go on across a restart.
    EXPECT_EQ(Prefs().GetString("AdsGoldTime"), "2026-12-27T12:00:00Z");
    EXPECT_FALSE(Interactable("Canvas/RewardButtons/AdsGoldButton"));
    Advance(1.1f);
    EXPECT_TRUE(Shown("Canvas/RewardButtons/AdsGoldButton/DisablePanel"));
    // The cool-down is one hour; after the first one-second tick, 3600 - 1 seconds read as
    // 00:59:59.
    EXPECT_EQ(TextAt("Canvas/RewardButtons/AdsGoldButton/DisablePanel/Timer"), "00:59:59");
    Click("Canvas/RewardButtons/AdsGoldButton");
    EXPECT_EQ(GoldMgr::Instance()->Gold(), before + gold) << "once per cool-down";
    EXPECT_TRUE(Interactable("Canvas/RewardButtons/AdsDiamondButton")) << "each button has its own";

    // A later start of the game, 40 minutes on: still cooling down.
    RewardClock::SetForTests(sys_days{2026y / 12 / 27} + 12h + 40min);
    LoadMain();
    EXPECT_FALSE(Interactable("Canvas/RewardButtons/AdsGoldButton"));
    Advance(1.1f);
    // 40 of the 60 minutes have passed and one more second ticks away, which leaves 00:19:59.
    EXPECT_EQ(TextAt("Canvas/RewardButtons/AdsGoldButton/DisablePanel/Timer"), "00:19:59");
    // And an hour on: available again, the stored time gone.
    RewardClock::SetForTests(sys_days{2026y / 12 / 27} + 13h);
    LoadMain();
    EXPECT_TRUE(Interactable("Canvas/RewardButtons/AdsGoldButton"));
    // The key is removed once the hour is over, so a missing key means that the reward is free to
    // take.
    EXPECT_FALSE(Prefs().HasKey("AdsGoldTime"));
}

TEST_F(AdsLobbyScenarioTest, TheFreeRewardsAreTheLobbysOnly) {
    LoadMain();
    ASSERT_TRUE(Shown("Canvas/RewardButtons"));
    Click("Canvas/StageSelect/StartButton");
    EXPECT_FALSE(Shown("Canvas/RewardButtons")) << "play takes them away";

    Prefs().SetBool("IsTutorialFirst", true);
    Prefs().Save();
    // Cleared so that the tutorial flag alone decides how Main opens.
    StageMgr::continueNum = 0;
    LoadMain();
    EXPECT_FALSE(Shown("Canvas/RewardButtons")) << "the first run goes straight into play";
}

// --- The supply offer
// -----------------------------------------------------------------------------------------

TEST_F(AdsLobbyScenarioTest, TheSupplyDialogGivesItsItemForAWatchedVideo) {
    UserHelpReward::dieNum = 2;  // two late failures: the offer always opens
    LoadMain();
    ASSERT_TRUE(Shown("Canvas/SupplyWindow"));
    // Opening the offer uses up the failure count, so the next visit to the lobby does not open it
    // on the same two failures.
    EXPECT_EQ(UserHelpReward::dieNum, 0);
    const std::string name = TextAt("Canvas/SupplyWindow/Panel/ItemName");
    EXPECT_FALSE(name.empty());

    // The video is not ready yet: the dialog stays for another try.
    Click("Canvas/SupplyWindow/Panel/YesButton");
    EXPECT_TRUE(Shown("Canvas/SupplyWindow"));
    // With no video loaded the press must not even reach the service's Show.
    EXPECT_EQ(Shows(AdUnitType::RewardedVideo), 0u);

    ServiceReady();
    Click("Canvas/SupplyWindow/Panel/YesButton");
    ASSERT_EQ(Shows(AdUnitType::RewardedVideo), 1u);
    EXPECT_TRUE(Shown("Canvas/SupplyWindow")) << "nothing before the end of the video";
    // The reward hangs on this event and not on the show itself, so the test raises it by hand
    // with the key of the unit shown.
    ads->rewardReceived.Raise(Wrapper()->rv_clear.key, "reward", 1.f);
    EXPECT_FALSE(Shown("Canvas/SupplyWindow"));
    // Summing over every passive item proves that one piece was given in all, without knowing
    // which item the offer picked.
    int stocked = 0;
    for (const auto& item : EquipmentMgr::Instance()->database->passiveList)
        stocked += Prefs().GetInt(item->fileName + "Button", 0);
    EXPECT_EQ(stocked, 1) << "one passive item in stock";
}

TEST_F(AdsLobbyScenarioTest, DecliningTheSupplyClosesItWithoutAGrant) {
    UserHelpReward::dieNum = 2;
    LoadMain();
    ASSERT_TRUE(Shown("Canvas/SupplyWindow"));
    Click("Canvas/SupplyWindow/Panel/NoButton");
    EXPECT_FALSE(Shown("Canvas/SupplyWindow"));
    // No video was asked for, so declining cannot lead to a reward.
    EXPECT_EQ(Shows(AdUnitType::RewardedVideo), 0u);
}

// --- Credits, privacy and the first start
// ---------------------------------------------------------------------

TEST_F(AdsLobbyScenarioTest, TheCreditsPanelHidesOnAPressAndCarriesThePrivacyButtons) {
    struct Case {
        const char* country;
        bool privacyShown;
    };
    for (const Case c : {Case{"US", false}, Case{"DE", true}}) {
        SCOPED_TRACE(c.country);
        // The country is set before the load because the privacy button's visibility depends on
        // it.
        device->country = c.country;
        // Cleared in each round so that exactly one StartIntent is expected per country.
        android->ClearCalls();
        LoadMain();
        ButtonClick_UI::Instance()->CreditButtonClicked();
        Step();
        ASSERT_TRUE(Shown("Canvas/CreditPanel"));
        EXPECT_EQ(Shown("Canvas/CreditPanel/Panel/PrivacyButton"), c.privacyShown);
        Click("Canvas/CreditPanel/Panel/AdsSettingsButton");
        ASSERT_EQ(android->Count("StartIntent"), 1u);
        EXPECT_EQ(android->Last("StartIntent")->args[0], IAndroidBridge::kActionAdsPrivacySettings);
        EXPECT_TRUE(Shown("Canvas/CreditPanel")) << "its buttons take their own presses";
        // The title is not one of the buttons, so a press on it falls to the panel, which hides.
        Click("Canvas/CreditPanel/Panel/Title");
        EXPECT_FALSE(Shown("Canvas/CreditPanel"));
    }
}

TEST_F(AdsLobbyScenarioTest, TheFirstStartIsRecordedOnceAndLaterStartsAreOldUsers) {
    LoadMain();
    EXPECT_EQ(Events("New User", "Enter"), 1u);
    EXPECT_EQ(Events("Old User", "Enter"), 0u);
    EXPECT_EQ(Prefs().GetString("FirstEnterDate"), "2026-12-27T12:00:00Z");
    ASSERT_NE(EnterUserInfo::Instance(), nullptr);
    EXPECT_TRUE(EnterUserInfo::Instance()->isFirst);
    // The record object outlives the scene, so loading Main again in the same process adds no
    // second event.
    LoadMain();
    EXPECT_EQ(Events("New User", "Enter"), 1u) << "once per process";

    // The next process.
    Destroy(EnterUserInfo::Instance()->gameObject());
    // Destruction takes effect with the frame, so step once before Main builds a new record
    // object.
    Step();
    LoadMain();
    // The stored first date is what marks the player as known.
    EXPECT_EQ(Events("Old User", "Enter"), 1u);
    EXPECT_FALSE(EnterUserInfo::Instance()->isFirst);
    EXPECT_EQ(Prefs().GetString("FirstEnterDate"), "2026-12-27T12:00:00Z") << "the first start stays";
}

// --- The developer panel
// ---------------------------------------------------------------------------------------

TEST_F(AdsLobbyScenarioTest, TheDeveloperAdsButtonsGoStraightToTheWrapper) {
    // Switched on before the load, so that the scene already finds it on when it starts.
    DevSwitch::on = true;
    LoadMain();
    ServiceReady();
    Click("Canvas/TestButton");
    Click("Canvas/TestPanel/TestVideoButton");
    ASSERT_EQ(Shows(AdUnitType::RewardedVideo), 1u);
    // The reward is answered with a log line here, and neither ad is reported to analytics.
    ads->rewardReceived.Raise(Wrapper()->rv_clear.key, "reward", 1.f);
    EXPECT_TRUE(Logged("REWARD ~!!"));
    EXPECT_EQ(Events("ADs", "RV"), 0u) << "no reports";

    // No back end here, so AdMgr's pacing would allow none.
    Click("Canvas/TestPanel/TestInterstitialButton");
    // MakePacing was not called in this test, so a show proves that the button bypasses the
    // pacing.
    EXPECT_EQ(Shows(AdUnitType::Interstitial), 1u) << "no pacing";
    EXPECT_EQ(Events("ADs", "IS"), 0u);
    // The switch is static and would otherwise stay on for the tests that follow.
    DevSwitch::on = false;
}

}  // namespace
