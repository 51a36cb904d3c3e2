// The world offers' clock: stored starts read back exactly, unreadable ones mean no offer, the time left,
// and the countdown in total hours.
#include "lobby/shop/OfferClock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kTen = 1772359200;  // 2026-03-01T10:00:00Z

// Writing and reading must be exact inverses to the second, because the time left is worked out
// from the stored text at each start.
TEST(OfferClockTest, StartReadsBackAsWritten) {
    EXPECT_EQ(OfferClock::Format(kTen), "2026-03-01T10:00:00Z");
    EXPECT_EQ(OfferClock::Parse(OfferClock::Format(kTen)), kTen);
}

TEST(OfferClockTest, UnreadableStartMeansNoOffer) {
    // Besides empty text and other formats, the list holds dates of the right shape that do not
    // exist, such as 30 February, month 13 and hour 25, and a correct start with something after
    // it or an offset in place of the Z.
    for (const char* text : {"", "garbage", "3/1/2026 10:00:00 AM", "2026-03-01 10:00:00",
                             "2026-02-30T10:00:00Z", "2026-13-01T10:00:00Z", "2026-03-01T25:00:00Z",
                             "2026-03-01T10:00:00Zjunk", "2026-03-01T10:00:00+01"}) {
        EXPECT_FALSE(OfferClock::Parse(text)) << text;
        // Remaining passes the failure on as an empty optional, so an unreadable start cannot be
        // mistaken for zero or for a full interval.
        EXPECT_FALSE(OfferClock::Remaining(text, 24.0, kTen)) << text;
    }
}

struct CountdownCase {
    double intervalHours;
    std::time_t elapsed;
    const char* shown;
};

TEST(OfferClockTest, CountdownShowsTotalHoursLeft) {
    // The elapsed seconds are added to the start to make the current time. With 48 h and 22 h
    // gone, 26 h are left and show as "26:00:00"; with 72 h and 3661 s gone, 255539 s are left,
    // which is "70:58:59".
    const std::string start = OfferClock::Format(kTen);
    for (const CountdownCase& c :
         {CountdownCase{24.0, 1, "23:59:59"}, CountdownCase{24.0, 0, "24:00:00"},
          CountdownCase{48.0, 22 * 3600, "26:00:00"}, CountdownCase{72.0, 3600 + 61, "70:58:59"},
          CountdownCase{1.0, 3600 + 5, "00:00:05"}}) {
        std::optional<double> left = OfferClock::Remaining(start, c.intervalHours, kTen + c.elapsed);
        ASSERT_TRUE(left);
        EXPECT_EQ(OfferClock::Countdown(*left), c.shown) << c.intervalHours << " h, " << c.elapsed << " s";
    }
    // Part seconds are dropped, not rounded up to a full minute.
    EXPECT_EQ(OfferClock::Countdown(59.9), "00:00:59");
}

TEST(OfferClockTest, OfferEndsWhenItsHoursHavePassed) {
    const std::string start = OfferClock::Format(kTen);
    // The end itself belongs to the time after the offer: one second before 24 h something is
    // left, at exactly 24 h nothing is.
    EXPECT_GT(*OfferClock::Remaining(start, 24.0, kTen + 24 * 3600 - 1), 0.0);
    EXPECT_LE(*OfferClock::Remaining(start, 24.0, kTen + 24 * 3600), 0.0);
}

}  // namespace
