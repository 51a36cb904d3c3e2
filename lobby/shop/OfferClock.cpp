/*
 * Converts between UTC times and a fixed 20-character text, and turns a start and an interval into
 * seconds left and a clock display. Remaining reads its start through Parse, which formats its own
 * result again to check the date.
 */
#include "lobby/shop/OfferClock.h"

#include <cmath>
#include <cstdio>

namespace OfferClock {

std::string Format(std::time_t utc) {
    std::tm parts{};
    gmtime_r(&utc, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::optional<std::time_t> Parse(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // sscanf returns 6 as soon as the seconds are read, even when the "Z" is missing. %n is filled
    // in only after the "Z" matches, so `used` must be 20 as well.
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        used != 20)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 ||
        year < 1970)
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    std::time_t utc = timegm(&parts);
    // A day past the month's end rolls over in timegm: such a date was not a real one.
    if (utc == static_cast<std::time_t>(-1) || Format(utc).compare(0, 10, text, 0, 10) != 0)
        return std::nullopt;
    return utc;
}

std::optional<double> Remaining(const std::string& start, double intervalHours, std::time_t now) {
    std::optional<std::time_t> began = Parse(start);
    if (!began) return std::nullopt;
    // Goes negative once the interval is over: 24 hours begun 25 hours ago give 86400 - 90000 =
    // -3600.
    return intervalHours * 3600.0 - std::difftime(now, *began);
}

std::string Countdown(double seconds) {
    const long long total = static_cast<long long>(std::fabs(seconds));
    char text[32];
    // 93784 seconds give 26 hours, 1563 % 60 = 3 minutes and 4 seconds: "26:03:04".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace OfferClock
