#include "lobby/ads/AdMgr.h"

#include <gtest/gtest.h>

#include "clientlib/http/Config.h"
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
    void SetUp() override {
        HeadlessFixture::SetUp();
        ads = &Platform::Use<RecordingAds>();
        analytics = &Platform::Use<RecordingAnalytics>();
        wrapper = MakeWith<AdsCommunicator>("AdsCommunicator");
        front = MakeWith<AdMgr>("AdMgr");
        MakeWith<AnalyticsMgr>("AnalyticsMgr");
    }
    void Load() {
        ads->SetLoaded(AdUnitType::RewardedVideo, unit());
        ads->rewardedVideo.loaded.Raise(unit());
    }
    std::string unit() const { return wrapper->rv_clear.key; }
    void Show() {
        front->ShowRewardVideo([this] { ++rewards; }, wrapper->rv_clear);
    }
    size_t AdEvents() const {
        size_t n = 0;
        for (const AnalyticsEvent& e : analytics->events) n += e.category == "ADs" ? 1 : 0;
        return n;
    }

    RecordingAds* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    AdsCommunicator* wrapper = nullptr;
    AdMgr* front = nullptr;
    int rewards = 0;
};

TEST_F(AdMgrTest, TheWrapperStartsTheServiceAndWaitsForItBeforeLoading) {
    EXPECT_EQ(ads->Names(), (std::vector<std::string>{"Init", "LoadAdapters", "LoadAdapters"}));
    EXPECT_EQ(ads->Last("Init")->args[1], "false");
    ads->sdkInitialized.Raise("x");
    ads->sdkInitialized.Raise("x");
    EXPECT_EQ(ads->Count("Load"), 2u) << "one rewarded and one interstitial request, once";
    EXPECT_TRUE(wrapper->initEnded);
}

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
    ads->rewardReceived.Raise(unit(), "reward", 1.f);
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(AdEvents(), 1u);
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"ADs", "RV", unit(), 1}));
}

TEST_F(AdMgrTest, AVideoClosedEarlyGrantsNothing) {
    Load();
    Show();
    ads->rewardedVideo.shown.Raise(unit());
    ads->rewardedVideo.dismissed.Raise(unit());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads->Count("Load"), 1u) << "the next video is asked for as soon as one shows";
}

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
    PumpUntil(*engine, [this] { return engine->System<HttpClient>().pending() == 0; });
    Zorvan::Config::Apply({});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/v3/l/7/u/ad/r"});
}

}  // namespace
