/*
 * Checks the text form in which reward times are stored and the countdown text made from seconds.
 * Parsing must accept what formatting writes and refuse near misses, because the reward button
 * takes an unreadable time as no cooldown.
 */
#include "lobby/ads/RewardClock.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardClockTest, StoredTimesReadBackOnlyInTheirOwnForm) {
    struct Case {
        std::string text;
        bool readable;
    };
    const Case cases[] = {
        {"2026-12-27T21:50:07Z", true},
        {"2024-02-29T00:00:00Z", true},
        {"2025-02-29T00:00:00Z", false},  // no such day
        {"2026-12-27T24:00:00Z", false},
        {"2026-13-01T10:00:00Z", false},
        {"2026-12-27 21:50:07Z", false},
        {"2026-12-27T21:50:07", false},
        {"2026-12-27T21:50:07+01:00", false},
        {"12/27/2026 9:50:07 PM", false},  // a culture's general format, as older builds wrote it
        {"27.12.2026 21:50:07", false},
        {"2026-1x-27T21:50:07Z", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto time = RewardClock::ParseIso8601(c.text);
        ASSERT_EQ(time.has_value(), c.readable);
        if (time) {
            EXPECT_EQ(RewardClock::ToIso8601(*time), c.text) << "written back the same";
        }
    }
}

TEST(RewardClockTest, ARoundTripKeepsWholeSeconds) {
    const auto now = std::chrono::system_clock::now();
    const auto back = RewardClock::ParseIso8601(RewardClock::ToIso8601(now));
    ASSERT_TRUE(back);
    // The text holds no fraction of a second, so the value read back may differ from now by up to
    // a second.
    EXPECT_LE(std::chrono::abs(*back - now), std::chrono::seconds(1));
}

TEST(RewardClockTest, CountdownShowsTheHoursWithinTheDay) {
    // Whole days are dropped: 26 hours and 5 minutes less 24 hours leaves 02:05:00. A negative
    // count shows as zero.
    EXPECT_EQ(RewardClock::Countdown(26 * 3600 + 5 * 60), "02:05:00");
    EXPECT_EQ(RewardClock::Countdown(30 * 60), "00:30:00");
    EXPECT_EQ(RewardClock::Countdown(3599), "00:59:59");
    EXPECT_EQ(RewardClock::Countdown(0), "00:00:00");
    EXPECT_EQ(RewardClock::Countdown(-5), "00:00:00");
}

}  // namespace
