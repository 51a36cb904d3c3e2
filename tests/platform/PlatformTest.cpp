/*
 * Checks how services are looked up, replaced and kept per engine, and how deferred calls are run.
 * Platform hands out desktop versions until a test puts a recorder in their place with Use or
 * Install. Calls posted to DeferredCalls wait for a later frame and run by due time, and a guard
 * object can cancel them by being destroyed. The recorders note each call, and a purchase made
 * through one waits until the test completes it.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include "platform/DesktopAds.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopStore.h"
#include "platform/testing/RecordingAds.h"
#include "platform/testing/RecordingAnalytics.h"
#include "platform/testing/RecordingAndroid.h"
#include "platform/testing/RecordingAttribution.h"
#include "platform/testing/RecordingDevice.h"
#include "platform/testing/RecordingGameServices.h"
#include "platform/testing/RecordingStore.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PlatformTest : public HeadlessFixture {};

TEST_F(PlatformTest, DesktopStandInsUntilRecordersAreSwappedIn) {
    EXPECT_NE(dynamic_cast<DesktopAds*>(&Platform::Ads()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopStore*>(&Platform::Store()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopDevice*>(&Platform::Device()), nullptr);

    EXPECT_EQ(&Platform::Ads(), &Platform::Use<RecordingAds>());
    EXPECT_EQ(&Platform::Store(), &Platform::Use<RecordingStore>());
    EXPECT_EQ(&Platform::Analytics(), &Platform::Use<RecordingAnalytics>());
    EXPECT_EQ(&Platform::Attribution(), &Platform::Use<RecordingAttribution>());
    EXPECT_EQ(&Platform::GameServices(), &Platform::Use<RecordingGameServices>());
    EXPECT_EQ(&Platform::Android(), &Platform::Use<RecordingAndroid>());
    EXPECT_EQ(&Platform::Device(), &Platform::Use<RecordingDevice>());

    // A null service does not leave the slot empty: the desktop ads are back at the next lookup.
    Platform::Install(std::unique_ptr<IAdsSdk>());
    EXPECT_NE(dynamic_cast<DesktopAds*>(&Platform::Ads()), nullptr);
    Platform::ResetAll();
    EXPECT_NE(dynamic_cast<DesktopDevice*>(&Platform::Device()), nullptr);
}

TEST_F(PlatformTest, EachEngineHasItsOwnServices) {
    auto& recorder = Platform::Use<RecordingAds>();
    {
        // Building a second engine makes it the current one, with desktop services of its own.
        // When its scope ends, the first engine is current again and still has its recorder.
        Engine other;
        EXPECT_NE(dynamic_cast<DesktopAds*>(&Platform::Ads()), nullptr);
    }
    EXPECT_EQ(&Platform::Ads(), &recorder);
}

TEST_F(PlatformTest, CallsRunInDueOrderInTheNextFramesEvenWhilePaused) {
    // Deferred calls go by Platform::Now(), which moves on even when scaled game time does not.
    Time::SetTimeScale(0);
    std::vector<int> order;
    DeferredCalls& calls = Platform::Calls();
    const double now = Platform::Now();
    // Posted first but due last, to show that the due time decides. The next two share one due
    // time and run in the order they were posted.
    calls.Post(now + 0.1, [&] { order.push_back(3); });
    calls.Post(now, [&] { order.push_back(1); });
    calls.Post(now, [&] {
        order.push_back(2);
        // Already due when posted, yet it waits a frame, so a call that keeps posting itself
        // cannot hold up the current one. The first Step runs 1 and 2, the second runs 4, and 3
        // follows once 0.1 seconds have passed.
        calls.Post(Platform::Now(), [&] { order.push_back(4); });  // waits for the next frame
    });
    auto cancelled = calls.Post(now, [&] { order.push_back(-1); });
    calls.Cancel(cancelled);
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    Advance(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
    // The cancelled call is not left in the queue either.
    EXPECT_EQ(calls.pending(), 0u);
}

TEST_F(PlatformTest, ACallGuardedByADestroyedObjectIsDropped) {
    GameObject* owner = MakeObject("Owner");
    bool ran = false;
    Platform::Calls().Post(
        Platform::Now() + 0.5, [&] { ran = true; }, DeferredCalls::GuardOf(owner));
    Destroy(owner);
    // Runs well past the due time of half a second, so the call had its chance and was dropped
    // because of its guard.
    Advance(1.f);
    EXPECT_FALSE(ran);
}

TEST_F(PlatformTest, RecordersNoteCallsAndWaitForTheTestsAnswers) {
    auto& store = Platform::Use<RecordingStore>();
    store.SetProducts({{"skin_8", "5.99$", ProductType::NonConsumable}});
    std::vector<PurchaseResult> results;
    GameObject* gone = MakeObject("Gone");
    Platform::Store().Purchase("skin_8", [&](const std::string&, PurchaseResult r) { results.push_back(r); });
    Platform::Store().Purchase(
        "skin_8", [&](const std::string&, PurchaseResult r) { results.push_back(r); }, gone);
    Destroy(gone);
    Step();
    EXPECT_EQ(store.Count("Purchase"), 2u);
    EXPECT_TRUE(results.empty());
    // Two purchases of the same product are waiting, and Complete settles the older one first. The
    // second Complete also returns true, although its owner is gone and its callback is not run.
    // The third finds nothing waiting and returns false.
    EXPECT_TRUE(store.Complete("skin_8", PurchaseResult::Success));
    EXPECT_TRUE(store.Complete("skin_8", PurchaseResult::Failed));
    EXPECT_FALSE(store.Complete("skin_8", PurchaseResult::Success));
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Success}) << "the second owner is gone";
    // The later Failed answer does not take away what the first one granted.
    EXPECT_TRUE(Platform::Store().IsOwned("skin_8"));

    auto& services = Platform::Use<RecordingGameServices>();
    Platform::GameServices().ReportScore("board", 700);
    Platform::GameServices().ReportScore("board", 300);
    EXPECT_EQ(services.BestScore("board"), 700);
    // The recorder keeps the arguments of the last call as text, even though 300 did not beat the
    // best score of 700.
    EXPECT_EQ(services.Last("ReportScore")->args, (std::vector<std::string>{"board", "300"}));
}

}  // namespace
