/*
 * Tells a first start from a later one by whether a first-start time is stored, and reports which
 * it was. Awake() runs the check and then notes the current time.
 */
#include "lobby/services/EnterUserInfo.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/services/AnalyticsMgr.h"

void EnterUserInfo::Awake() {
    DontDestroyOnLoad(gameObject());
    // The result is kept because IsFirstEnter() stores the date, so a second call would answer
    // false.
    isFirst = IsFirstEnter();
    SetLatestEnterDateTime();
}

bool EnterUserInfo::IsFirstEnter() {
    SecurePrefs& prefs = SecurePrefs::Default();
    const RewardClock::TimePoint now = RewardClock::Now();
    const bool first = prefs.GetString(kFirstEnterKey).empty();
    Log::Info(first ? "First User" : "Old User");
    // Without an AnalyticsMgr the event is skipped, but the date is still stored below.
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->analytics.LogEvent(first ? "New User" : "Old User", "Enter", ShortDate(now), 1);
    if (first) {
        prefs.SetString(kFirstEnterKey, RewardClock::ToIso8601(now));
        prefs.Save();
    }
    return first;
}

void EnterUserInfo::SetLatestEnterDateTime() {
    latestEnterdateTime = RewardClock::Now();
}

std::optional<RewardClock::TimePoint> EnterUserInfo::FirstEnterDateTime() const {
    const std::string stored = SecurePrefs::Default().GetString(kFirstEnterKey);
    if (stored.empty()) return std::nullopt;
    std::optional<RewardClock::TimePoint> time = RewardClock::ParseIso8601(stored);
    if (!time) Log::Warning("EnterUserInfo: the stored first start cannot be read");
    return time;
}

std::string EnterUserInfo::ShortDate(RewardClock::TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char out[48];
    // The year counts from 1900 and the month from 0: 126, 11 and 27 give "2026-12-27".
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return out;
}
