/*
 * Plays the ad service's part against the ads front end: a recording service stands in for the
 * platform's, tests raise its signals by hand, then count the calls and analytics events that came
 * back. A rewarded video goes from the loaded signal through a show to the reward signal, and only
 * that last step may pay out, unless ads were bought off. Interstitials also pass a pacing
 * controller held in a static pointer, so tests that set it clear it again. The last tests follow
 * the stored consent into the service's location setting.
 */
#include "lobby/ads/AdMgr.h"

#include <gtest/gtest.h>

#include "clientlib/http/Config.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/promo/Interstitial.h"
#include "clientlib/tracking/TrackingEventBridge.h"
#include "clientlib/tracking/ZorvanTracker.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/services/AnalyticsMgr.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "platform/testing/RecordingAnalytics.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RealTimePump.h"

namespace {

class AdMgrTest : public HeadlessFixture {
  protected:
    // The recorders go in before the components are made, because the wrapper calls the service
    // while it is being created; made earlier, its `Init` would miss the recorder.
    void SetUp() override {
        HeadlessFixture::SetUp();
        ads = &Platform::Use<RecordingAds>();
        analytics = &Platform::Use<RecordingAnalytics>();
        wrapper = MakeWith<AdsCommunicator>("AdsCommunicator");
        front = MakeWith<AdMgr>("AdMgr");
        MakeWith<AnalyticsMgr>("AnalyticsMgr");
    }
    // Takes both steps: the recorder is told it holds a video, and the signal lets the wrapper
    // mark `rv_clear` as loaded.
    void Load() {
        ads->SetLoaded(AdUnitType::RewardedVideo, unit());
        ads->rewardedVideo.loaded.Raise(unit());
    }
    // Read from the wrapper at each call, so it must not be used once the wrapper is destroyed.
    std::string unit() const { return wrapper->rv_clear.key; }
    // Counts grants instead of setting a flag, so that a double grant shows up as 2.
    void Show() {
        front->ShowRewardVideo([this] { ++rewards; }, wrapper->rv_clear);
    }
    void LoadInterstitial() {
        ads->SetLoaded(AdUnitType::Interstitial, wrapper->strInterstitialKey);
        ads->interstitial.loaded.Raise(wrapper->strInterstitialKey);
    }
    // `interval` is in seconds. The static `instance` then points at an object of this test's
    // scene, so the caller sets it back to null before ending.
    Zorvan::Interstitial* MakePacing(int interval) {
        auto* controller = MakeWith<Zorvan::CrossPromotion>("CrossPromotion");
        auto* pacing = MakeWith<Zorvan::Interstitial>("Interstitial");
        pacing->interval = interval;
        controller->interstitial = pacing;
        Zorvan::CrossPromotion::instance = controller;
        return pacing;
    }
    size_t AdEvents() const {
        size_t n = 0;
        for (const AnalyticsEvent& e : analytics->events) n += e.category == "ADs" ? 1 : 0;
        return n;
    }
    // Matches the action alone, such as "RV" or "IS", whatever the category; `AdEvents` matches
    // the category alone.
    size_t Events(const char* action) const {
        size_t n = 0;
        for (const AnalyticsEvent& e : analytics->events) n += e.action == action ? 1 : 0;
        return n;
    }

    RecordingAds* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    AdsCommunicator* wrapper = nullptr;
    AdMgr* front = nullptr;
    int rewards = 0;
};

// The exact list of names proves that no `Load` went out before the service reported itself ready.
// The signal is raised twice to show that a repeat adds no further requests.
TEST_F(AdMgrTest, TheWrapperStartsTheServiceAndWaitsForItBeforeLoading) {
    EXPECT_EQ(ads->Names(), (std::vector<std::string>{"Init", "LoadAdapters", "LoadAdapters"}));
    EXPECT_EQ(ads->Last("Init")->args[1], "false");
    ads->sdkInitialized.Raise("x");
    ads->sdkInitialized.Raise("x");
    EXPECT_EQ(ads->Count("Load"), 2u) << "one rewarded and one interstitial request, once";
    EXPECT_TRUE(wrapper->initEnded);
}

// `sdkInitialized` is never raised here, so the single `Load` can only come from the show attempt.
// The stray reward then finds no callback waiting.
TEST_F(AdMgrTest, NoVideoReadyAsksForOneAndGrantsNothing) {
    Show();
    EXPECT_EQ(ads->Count("Show"), 0u);
    EXPECT_EQ(ads->Count("Load"), 1u);
    ads->rewardReceived.Raise(unit(), "reward", 1.f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(AdEvents(), 0u);
}

TEST_F(AdMgrTest, AWatchedVideoGrantsOnceAndReports) {
    Load();
    ASSERT_TRUE(wrapper->rv_clear.isLoaded);
    Show();
    EXPECT_EQ(ads->Count("Show"), 1u);
    EXPECT_FALSE(wrapper->rv_clear.isLoaded);
    EXPECT_EQ(rewards, 0) << "nothing until the reward arrives";
    ads->rewardReceived.Raise(unit(), "reward", 1.f);
    // The first reward uses up the callback; a repeat neither pays nor reports again.
    ads->rewardReceived.Raise(unit(), "reward", 1.f);
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(AdEvents(), 1u);
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"ADs", "RV", unit(), 1}));
}

// The one `Load` comes with the shown signal, and the dismissal adds no second.
TEST_F(AdMgrTest, AVideoClosedEarlyGrantsNothing) {
    Load();
    Show();
    ads->rewardedVideo.shown.Raise(unit());
    ads->rewardedVideo.dismissed.Raise(unit());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads->Count("Load"), 1u) << "the next video is asked for as soon as one shows";
}

// No video is loaded, so the grant comes from the stored purchase alone, inside the call itself.
TEST_F(AdMgrTest, AdsBoughtOffGrantAtOnce) {
    SecurePrefs::Default().SetBool("BuyNoAds", true);
    Show();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->Count("Show"), 0u);
    EXPECT_EQ(AdEvents(), 0u);
}

TEST_F(AdMgrTest, AWatchedVideoIsReportedToTheBackEndByItsTracker) {
    LocalHttpServer server;
    server.Handle([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{.body = ""}; });
    Zorvan::Config::Apply({.host = server.base(), .gameId = 7});
    SettingsStore::Default().SetString("zorvanUUID", "u");
    MakeWith<Zorvan::Event::TrackingEventBridge>("TrackingEventBridge");
    front->tracker = front->gameObject()->AddComponent<Zorvan::Event::ZorvanTracker>();
    Load();
    Show();
    ads->rewardReceived.Raise(unit(), "reward", 1.f);
    // The report travels over HTTP, so frames are pumped until no request is pending; checking
    // sooner could find the server's list still empty.
    PumpUntil(*engine, [this] { return engine->System<HttpClient>().pending() == 0; });
    // The configuration is static and would otherwise keep pointing later tests at a server that
    // ends with this one.
    Zorvan::Config::Apply({});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/v3/l/7/u/ad/r"});
}

TEST_F(AdMgrTest, ARewardArrivingAfterTheSceneWentIsDropped) {
    Load();
    front->ShowRewardVideo([this] { ++rewards; }, wrapper->rv_clear);
    ASSERT_EQ(ads->Count("Show"), 1u);
    // The scene that asked goes (its front with it) while the video plays; the wrapper stays.
    Destroy(front->gameObject());
    Step();
    ads->rewardReceived.Raise(wrapper->rv_clear.key, "reward", 1.f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Events("RV"), 0u) << "a dropped reward is not reported either";

    // The next scene's front works as before.
    front = MakeWith<AdMgr>("AdMgr");
    // Needed again because the first show cleared the loaded mark.
    Load();
    front->ShowRewardVideo([this] { ++rewards; }, wrapper->rv_clear);
    ads->rewardReceived.Raise(wrapper->rv_clear.key, "reward", 1.f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMgrTest, OnlyAShownInterstitialIsReportedAndStartsThePacing) {
    Zorvan::Interstitial* pacing = MakePacing(60);
    // At least 1000 s have passed against an interval of 60, so pacing allows a show from the
    // start.
    pacing->lastShowTimeSec = -1000.f;  // long ago: showable now

    front->ShowInterstitialVideo();  // none ready: only a request
    EXPECT_EQ(ads->Count("Show"), 0u);
    EXPECT_EQ(ads->Count("Load"), 1u);
    EXPECT_EQ(Events("IS"), 0u);
    EXPECT_TRUE(Zorvan::CrossPromotion::isInterstitialShowable()) << "a request burns no pacing interval";

    LoadInterstitial();
    front->ShowInterstitialVideo();
    EXPECT_EQ(ads->Count("Show"), 1u);
    EXPECT_EQ(Events("IS"), 1u);
    EXPECT_FALSE(Zorvan::CrossPromotion::isInterstitialShowable());

    // With a new ad ready, only the pacing can be what stops the next show. That ad stays unused
    // and serves the show after 61 s.
    LoadInterstitial();
    front->ShowInterstitialVideo();  // within the interval: nothing
    EXPECT_EQ(ads->Count("Show"), 1u);
    Advance(61.f, 0.5f);
    front->ShowInterstitialVideo();
    EXPECT_EQ(ads->Count("Show"), 2u);
    EXPECT_EQ(Events("IS"), 2u);
    // Left set, the pointer would outlive its object and reach tests such as the next, which count
    // on there being no controller.
    Zorvan::CrossPromotion::instance = nullptr;
}

TEST_F(AdMgrTest, NoPacingControllerShowsNoInterstitial) {
    LoadInterstitial();
    front->ShowInterstitialVideo();
    EXPECT_EQ(ads->Count("Show"), 0u);
    EXPECT_EQ(Events("IS"), 0u);
}

TEST_F(AdMgrTest, LocationTargetingFollowsTheConsent) {
    // The fixture's wrapper goes first, so each case's own wrapper is the only one calling the
    // service.
    Destroy(wrapper->gameObject());
    Step();
    struct Case {
        const char* name;
        int stored;  // -1: no choice yet
        const char* atStart;
    };
    const Case cases[] = {
        {"before any choice", -1, "false"},
        {"refused", 0, "false"},
        {"agreed", 1, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts its counts at zero, so `Last("Init")` belongs to
        // this case.
        ads = &Platform::Use<RecordingAds>();
        SettingsStore& store = SettingsStore::Default();
        // The store carries over from one case to the next; deleting the key first gives -1 a true
        // "no choice" state.
        store.DeleteKey(Zorvan::CrossPromotion::PREF_AGREEMENT);
        if (c.stored >= 0) store.SetInt(Zorvan::CrossPromotion::PREF_AGREEMENT, c.stored);
        GameObject* go = MakeObject("AdsCommunicator");
        go->AddComponent<AdsCommunicator>();
        ASSERT_NE(ads->Last("Init"), nullptr);
        EXPECT_EQ(ads->Last("Init")->args[1], c.atStart);
        Step();
        EXPECT_EQ(ads->Count("SetLocationEnabled"), 0u) << "nothing changed";
        Destroy(go);
        Step();
    }
}

TEST_F(AdMgrTest, AChangedConsentReachesTheAdsService) {
    // A frame with no choice stored comes first. After that, storing 1 gives one call with "true",
    // an unchanged frame gives none, and storing 0 gives a second call with "false".
    Step();
    SettingsStore::Default().SetInt(Zorvan::CrossPromotion::PREF_AGREEMENT, 1);
    Step();
    ASSERT_EQ(ads->Count("SetLocationEnabled"), 1u);
    EXPECT_EQ(ads->Last("SetLocationEnabled")->args[0], "true");
    Step();
    EXPECT_EQ(ads->Count("SetLocationEnabled"), 1u) << "told once per change";
    SettingsStore::Default().SetInt(Zorvan::CrossPromotion::PREF_AGREEMENT, 0);
    Step();
    ASSERT_EQ(ads->Count("SetLocationEnabled"), 2u);
    EXPECT_EQ(ads->Last("SetLocationEnabled")->args[0], "false");
}

}  // namespace
