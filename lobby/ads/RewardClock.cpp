/*
 * Supplies the time for timed rewards and turns it into fixed-width UTC text and back. Now returns
 * the test time while one is set, so every reader of the clock then sees the same frozen instant.
 * ToIso8601 drops fractions of a second, so a time that goes through text and ParseIso8601 comes
 * back on a whole second.
 */
#include "lobby/ads/RewardClock.h"

#include <charconv>
#include <cstdio>

namespace {

// The digits are checked before from_chars, which by itself would accept a minus sign and stop
// quietly at the first stray character. On failure `out` keeps its value.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    for (size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    return true;
}

}  // namespace

RewardClock::TimePoint RewardClock::Now() {
    return testNow_ ? *testNow_ : std::chrono::system_clock::now();
}

void RewardClock::SetForTests(std::optional<TimePoint> now) {
    testNow_ = now;
}

std::string RewardClock::ToIso8601(TimePoint time) {
    using namespace std::chrono;
    const auto secs = time_point_cast<seconds>(time);
    // floor rather than a cast, so a time before 1970 falls on the earlier day and the time of day
    // below never goes negative.
    const auto day = floor<days>(secs);
    const year_month_day date{day};
    const hh_mm_ss clock{secs - day};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return out;
}

std::optional<RewardClock::TimePoint> RewardClock::ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits alone would let 2026-02-30 or 24:00:00 through; ok() knows month lengths and leap
    // years. A leap second written as :60 is refused as well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return TimePoint{sys_days{date} + hours{h} + minutes{mi} + seconds{s}};
}

std::string RewardClock::Countdown(long long seconds) {
    if (seconds < 0) seconds = 0;
    char out[16];
    // Evaluated left to right: 3725 s gives 3725 / 3600 % 24 = 1, 3725 / 60 % 60 = 2 and 3725 % 60
    // = 5, so "01:02:05".
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return out;
}
