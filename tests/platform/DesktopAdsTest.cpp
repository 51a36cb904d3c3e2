#include "platform/DesktopAds.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "tests/platform/OverlayTap.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"

namespace {

constexpr const char* kUnit = "rv-unit";

// Ads play while the game is paused, so every test runs at time scale 0.
class DesktopAdsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Time::SetTimeScale(0);
        ads = &Platform::Use<DesktopAds>();
        Follow(*ads);
    }

    // Notes every event of `sdk` in `seen` as "event:unit[:detail]".
    void Follow(IAdsSdk& sdk) {
        // The handlers capture the fixture and write to one list, so events from two services that
        // are both followed end up in the same order of arrival.
        sdk.sdkInitialized.Add([this](const std::string& key) { seen.push_back("initialized:" + key); });
        for (AdUnitType type : {AdUnitType::RewardedVideo, AdUnitType::Interstitial}) {
            AdUnitEvents& e = sdk.EventsOf(type);
            e.loaded.Add([this](const std::string& u) { seen.push_back("loaded:" + u); });
            e.failedToLoad.Add([this](const std::string& u, const std::string& error) {
                seen.push_back("failedToLoad:" + u + ":" + error);
            });
            e.shown.Add([this](const std::string& u) { seen.push_back("shown:" + u); });
            e.failedToShow.Add([this](const std::string& u, const std::string& error) {
                seen.push_back("failedToShow:" + u + ":" + error);
            });
            e.clicked.Add([this](const std::string& u) { seen.push_back("clicked:" + u); });
            e.dismissed.Add([this](const std::string& u) { seen.push_back("dismissed:" + u); });
        }
        sdk.rewardReceived.Add([this](const std::string& u, const std::string& label, float amount) {
            // The amount is cut to a whole number to keep the text short: 1.0 is noted as "1".
            seen.push_back("reward:" + u + ":" + label + ":" + std::to_string(static_cast<int>(amount)));
        });
    }

    // Brings the service to the point where Show can succeed. The log is cleared last, so tests
    // start without the initialized and loaded entries. A failed ASSERT here leaves this helper
    // but not the test that called it.
    void InitAndLoad(AdUnitType type, const std::string& unit = kUnit) {
        ads->Init("app-key", true);
        ASSERT_TRUE(StepUntil([&] { return ads->initialized(); }, 1.f));
        ads->Load(type, unit);
        ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(type, unit); }, 1.f));
        seen.clear();
    }

    void TapAt(Vector2 screen) { TapScreen(*engine, screen); }

    Vector2 ScreenCentre() const { return ModalOverlay::ScreenRect().center(); }

    DesktopAds* ads = nullptr;
    std::vector<std::string> seen;
};

TEST_F(DesktopAdsTest, LoadsInHalfASecondOfRealTimeOnlyAfterInit) {
    ads->Load(AdUnitType::RewardedVideo, kUnit);
    EXPECT_TRUE(seen.empty()) << "answers never come inside the call";
    // The refusal is queued and arrives with the next frame, so a caller is not called back while
    // it is still inside Load.
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"failedToLoad:rv-unit:not initialised"});

    seen.clear();
    ads->Init("app-key", false);
    EXPECT_FALSE(ads->locationEnabled());
    ASSERT_TRUE(StepUntil([&] { return ads->initialized(); }, 1.f));
    ads->Load(AdUnitType::RewardedVideo, kUnit);
    // The load takes half a second: it is still pending at 0.4 s and done at 0.55 s, although the
    // game's time scale is 0.
    Advance(0.4f);
    EXPECT_FALSE(ads->IsLoaded(AdUnitType::RewardedVideo, kUnit));
    Advance(0.15f);
    EXPECT_TRUE(ads->IsLoaded(AdUnitType::RewardedVideo, kUnit));
    EXPECT_FALSE(ads->IsLoaded(AdUnitType::Interstitial, kUnit)) << "each unit kind loads on its own";
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized:app-key", "loaded:rv-unit"}));
}

TEST_F(DesktopAdsTest, RewardedVideoWatchedToTheEndRewardsThenClosesOnATap) {
    InitAndLoad(AdUnitType::RewardedVideo);
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    EXPECT_TRUE(ads->showing());
    EXPECT_FALSE(ads->IsLoaded(AdUnitType::RewardedVideo, kUnit)) << "a shown ad is used up";

    // The video lasts 5 s, so 4.9 s is a progress of 4.9 / 5 = 0.98 and no reward has come yet.
    // The next 0.2 s pass the end.
    Advance(4.9f);
    EXPECT_EQ(seen, std::vector<std::string>{"shown:rv-unit"});
    EXPECT_NEAR(ads->progress(), 0.98f, 0.01f);
    Advance(0.2f);
    EXPECT_TRUE(ads->videoEnded());
    EXPECT_TRUE(ads->showing()) << "the end card waits for the player";

    // A tap on the end card closes the ad, so no "clicked" entry appears, and the reward is noted
    // before the dismissal.
    TapAt(ScreenCentre());
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"shown:rv-unit", "reward:rv-unit:reward:1", "dismissed:rv-unit"}));

    seen.clear();
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"failedToShow:rv-unit:not loaded"}) << "it must load again";
}

TEST_F(DesktopAdsTest, RewardedVideoClosedEarlyNeverRewards) {
    InitAndLoad(AdUnitType::RewardedVideo);
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    // Two of the five seconds have run, so the first tap counts as a click on the ad. The close
    // box of a rewarded video already works at this point.
    Advance(2.f);
    TapAt(ScreenCentre());
    EXPECT_TRUE(ads->showing()) << "a tap on the playing video is a click";
    TapAt(DesktopAds::CloseBoxRect().center());
    EXPECT_FALSE(ads->showing());
    // This waits well past the video's full length, to catch a reward that would still arrive
    // after the early close.
    Advance(10.f);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown:rv-unit", "clicked:rv-unit", "dismissed:rv-unit"}));
}

TEST_F(DesktopAdsTest, PressesOnTheAdNeverReachTheGame) {
    InitAndLoad(AdUnitType::RewardedVideo);
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    ScriptedPointer pointer(*engine);
    // The pointer is pressed and not released, so both the press itself and the held state are
    // tested.
    pointer.Down(ScreenCentre());
    Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::pointerCaptured());
}

TEST_F(DesktopAdsTest, FailingLoadsReportNoFillAndNothingShows) {
    // The setting is in place before any load is asked for. Init still succeeds with it; just the
    // loads fail.
    ads->settings().failLoads = true;
    ads->Init("app-key", true);
    ASSERT_TRUE(StepUntil([&] { return ads->initialized(); }, 1.f));
    seen.clear();
    for (AdUnitType type : {AdUnitType::RewardedVideo, AdUnitType::Interstitial}) {
        ads->Load(type, kUnit);
        // The failure also takes the load time to arrive, and 0.6 s covers the half second. The
        // Show after it is refused because nothing was loaded.
        Advance(0.6f);
        EXPECT_FALSE(ads->IsLoaded(type, kUnit));
        ads->Show(type, kUnit);
        Step();
        EXPECT_FALSE(ads->showing());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"failedToLoad:rv-unit:no fill", "failedToShow:rv-unit:not loaded",
                                        "failedToLoad:rv-unit:no fill", "failedToShow:rv-unit:not loaded"}));
}

TEST_F(DesktopAdsTest, InterstitialClosesOnlyOnceItsCloseBoxShows) {
    struct Case {
        double closeDelay;
        float closableAt;
    };
    // The second case has no delay, so the box has to be there as soon as Show returns, without a
    // frame in between. Init and Load run again for it, as the first case used up its ad.
    for (Case c : {Case{1.0, 1.0f}, Case{0.0, 0.0f}}) {
        SCOPED_TRACE(c.closeDelay);
        ads->settings().interstitialCloseDelay = c.closeDelay;
        InitAndLoad(AdUnitType::Interstitial, "is-unit");
        ads->Show(AdUnitType::Interstitial, "is-unit");
        if (c.closableAt > 0) {
            Advance(c.closableAt / 2);
            EXPECT_FALSE(ads->closeBoxVisible());
            // Close returns false while the box is hidden, so code that calls it cannot skip the
            // delay either.
            EXPECT_FALSE(ads->Close());
            TapAt(DesktopAds::CloseBoxRect().center());
            EXPECT_TRUE(ads->showing()) << "before the box shows, its corner is part of the ad";
            // The two halves of 0.5 s together make up the 1 s delay.
            Advance(c.closableAt / 2);
        }
        EXPECT_TRUE(ads->closeBoxVisible());
        EXPECT_TRUE(ads->Close());
        // The dismissal is read after a frame, when its event has been delivered.
        Step();
        EXPECT_FALSE(ads->showing());
        EXPECT_EQ(seen.back(), "dismissed:is-unit");
        // A search from position 0 finds the word just at the start of an entry, so npos means
        // that the entry is not a reward.
        for (const std::string& s : seen) EXPECT_EQ(s.rfind("reward", 0), std::string::npos) << s;
    }
}

TEST_F(DesktopAdsTest, OnlyOneAdShowsAtATime) {
    InitAndLoad(AdUnitType::RewardedVideo);
    ads->Load(AdUnitType::Interstitial, "is-unit");
    // Both ads are ready by now, so the second Show can be refused for one reason alone: the first
    // ad is on the screen.
    Advance(0.6f);
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    ads->Show(AdUnitType::Interstitial, "is-unit");
    Step();
    EXPECT_EQ(ads->showingType(), AdUnitType::RewardedVideo);
    EXPECT_TRUE(ads->IsLoaded(AdUnitType::Interstitial, "is-unit")) << "a refused show keeps the ad";
    EXPECT_EQ(seen.back(), "failedToShow:is-unit:another ad is showing");
}

TEST_F(DesktopAdsTest, TheOverlayCoversTheScreenOnlyWhileTheAdShows) {
    InitAndLoad(AdUnitType::RewardedVideo);
    auto& render = engine->System<RenderSystem>();
    Rect screen = ModalOverlay::ScreenRect();
    auto pixel = [&](const Image& f, Vector2 p) {
        return f.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The point lies 5 % in from the edges, away from the screen's centre, and shows whether the
    // overlay reaches the corners.
    const Vector2 corner{screen.width * 0.05f, screen.height * 0.05f};
    const Vector2 closeCentre = DesktopAds::CloseBoxRect().center();

    // The pixel is taken before Show and serves as the reference for both later frames: it must
    // differ under the ad and match again after Close.
    Color32 before = pixel(render.CaptureFrame(), corner);
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    Image shown = render.CaptureFrame();
    EXPECT_NE(pixel(shown, corner), before);
    EXPECT_EQ(pixel(shown, closeCentre), Color32(255, 255, 255, 255)) << "the close box's cross";

    ads->Close();
    EXPECT_EQ(pixel(render.CaptureFrame(), corner), before);
}

TEST_F(DesktopAdsTest, ReplacingTheServiceDropsItsPendingEventsAndOverlay) {
    InitAndLoad(AdUnitType::RewardedVideo);
    auto& render = engine->System<RenderSystem>();
    Color32 before = render.CaptureFrame().GetPixel(10, 10);
    // Both calls leave work behind: a load answer due in half a second and a video that would pay
    // after 5 s.
    ads->Load(AdUnitType::Interstitial, "is-unit");
    ads->Show(AdUnitType::RewardedVideo, kUnit);
    // The old service's handlers still write to `seen`, and the new one is followed too, so an
    // event from either would be noted.
    Follow(Platform::Use<RecordingAds>());
    // The list is cleared after the swap, so the check covers what arrives from then on.
    seen.clear();
    Advance(6.f);  // the old service's load answer, shown event and reward were due in this time
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(render.CaptureFrame().GetPixel(10, 10), before);
}

}  // namespace
