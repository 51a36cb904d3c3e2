/*
 * Fires purchase, ad, click and exposure events and compares the request targets that reach the
 * local server. Each event is a request whose path carries the device id and a short code for its
 * kind; promotion events add the promotion's game id and, except for badges, the record id as a
 * query. Without a usable id in the store nothing is sent and a warning is logged.
 */
#include "clientlib/tracking/ZorvanTracker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "clientlib/tracking/InHouseTracker.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::PromotionType;
using Zorvan::Event::TrackerEventType;
using Zorvan::Event::ZorvanTracker;

class ZorvanTrackerTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        server.Handle([](const Request&) { return Response{.body = ""}; });
        BuildSession();
        tracker = MakeWith<ZorvanTracker>("Tracker");
        // The id is set in both the store and the loader's static, but the stored key decides: a
        // later test deletes only the key, and events are dropped although the static still holds
        // "u".
        store().SetString("zorvanUUID", "u");
        Zorvan::UUIDLoader::uuid = "u";
        Step();
    }
    ZorvanTracker* tracker = nullptr;
};

TEST_F(ZorvanTrackerTest, PurchasesAndWatchedAdsGoToTheirPaths) {
    tracker->type = TrackerEventType::IN_APP_PURCHASE;
    tracker->inappCode = "gem pack/10";
    tracker->trigger();
    tracker->triggerSeeAdsInterstitial();
    tracker->triggerSeeAdsReward();
    Settle();
    std::vector<std::string> targets = server.targets();
    // The three sends are in flight together and may arrive in any order.
    std::sort(targets.begin(), targets.end());
    // The slash inside the product code is escaped as %2F so that "gem pack/10" stays a single
    // path segment.
    EXPECT_EQ(targets,
              (std::vector<std::string>{"/v3/l/7/u/ad/i", "/v3/l/7/u/ad/r", "/v3/l/7/u/p/gem%20pack%2F10"}));
}

TEST_F(ZorvanTrackerTest, PromotionClicksAndExposuresCarryTheRecordIdExceptForBadges) {
    Zorvan::PromotionData::crossPromotionData.rId = 3;
    auto* click = MakeWith<Zorvan::Event::ClickTracker>("Click");
    auto* expose = MakeWith<Zorvan::Event::ExposeTracker>("Expose");
    click->trigger(PromotionType::BADGE, 4);
    // Settling after each event fixes the arrival order, so this list can be compared unsorted.
    Settle();
    click->trigger(PromotionType::IMAGE, 12);
    Settle();
    expose->trigger(PromotionType::SLIDE, 12);
    Settle();
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/v3/l/7/u/c/b/4", "/v3/l/7/u/c/i/12?rid=3",
                                                          "/v3/l/7/u/e/s/12?rid=3"}));
}

TEST_F(ZorvanTrackerTest, WithoutAStoredUuidEventsAreDroppedWithAWarning) {
    store().DeleteKey("zorvanUUID");
    tracker->triggerSeeAdsReward();
    auto* click = MakeWith<Zorvan::Event::ClickTracker>("Click");
    click->trigger(PromotionType::IMAGE, 12);
    // The key exists again but holds an empty string, which must count as no id just like a
    // missing key.
    store().SetString("zorvanUUID", "");
    tracker->triggerInAppPurchase("x");
    Settle();
    Advance(0.1f);
    EXPECT_TRUE(server.requests().empty()) << "never an empty id on the wire";
    EXPECT_TRUE(Logged("[ZORVAN] W : Can NOT trigger Event. UUID is NOT exist"));
    EXPECT_TRUE(Logged("Can NOT send click event. UUID is NOT exist."));
}

TEST_F(ZorvanTrackerTest, ATypeOutsideTheThreeSendsNothing) {
    // A value that no enumerator has, as a badly authored scene could hold; trigger must fall
    // through without a request.
    tracker->type = static_cast<TrackerEventType>(7);
    tracker->trigger();
    Settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ZorvanTrackerTest, AFailedSendIsOnlyLogged) {
    server.Handle([](const Request&) { return Response{.status = 503}; });
    tracker->triggerSeeAdsReward();
    Settle();
    EXPECT_TRUE(Logged("Https GET response FAIL HTTP/1.1 503"));
}
}  // namespace
