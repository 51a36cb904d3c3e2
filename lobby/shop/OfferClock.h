// OfferClock: the time arithmetic of the package window's world offers.
//
// An offer's start is stored as ISO 8601 text in UTC ("2026-03-01T10:00:00Z"), so it reads back the same
// on any device and in any time zone. Parse refuses anything else (a damaged or foreign value): the caller
// then treats the offer as absent. Remaining(start, hours, now) is the seconds left of an offer of `hours`
// begun at `start`, or none when the start is unreadable. Countdown(seconds) shows a span as "hh:mm:ss"
// counted in total hours (26 hours left show "26:00:00", not the day part), fractions of a second dropped,
// a negative span as its size.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace OfferClock {

std::string Format(std::time_t utc);
std::optional<std::time_t> Parse(const std::string& text);
std::optional<double> Remaining(const std::string& start, double intervalHours, std::time_t now);
std::string Countdown(double seconds);

}  // namespace OfferClock
