// RewardClock: the wall clock of the timed rewards and how their times are stored: ISO 8601 in UTC,
// "2026-12-27T21:50:00Z", so a stored time reads back the same whatever the device's language or time
// zone. Parse is strict: anything else (an older format, a damaged value) is unreadable and callers
// treat it as no stored time. Tests may set the clock. Main thread only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class RewardClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Tests: the clock reads `now` until reset with none.
    static void SetForTests(std::optional<TimePoint> now);

    static std::string ToIso8601(TimePoint time);
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
    // "hh:mm:ss" of a remaining time: whole seconds, the hours within the day (26 h 5 min: "02:05:00").
    static std::string Countdown(long long seconds);

  private:
    static inline std::optional<TimePoint> testNow_;
};
