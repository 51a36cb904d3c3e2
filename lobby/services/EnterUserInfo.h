// EnterUserInfo: the first start of the game and this process's start (made on first use, kept across
// scene loads). When it is made it records whether this is the first start ever: with no stored
// "FirstEnterDate" it logs "First User" and the analytics event ("New User", "Enter", today's date, 1),
// stores the time (ISO 8601 UTC through RewardClock, as the timed rewards do) and saves; otherwise it logs
// "Old User" and ("Old User", "Enter", today's date, 1). Today's date is the local one, "2026-12-27". A
// stored time that cannot be read counts as a stored one (the player has been here) and reads back as
// none. Main thread only.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/framework/Singleton.h"
#include "lobby/ads/RewardClock.h"

class EnterUserInfo : public AutoCreateSingleton<EnterUserInfo> {
  public:
    static constexpr const char* kFirstEnterKey = "FirstEnterDate";

    bool isFirst = false;
    RewardClock::TimePoint latestEnterdateTime{};

    void Awake() override;

    bool IsFirstEnter();
    void SetLatestEnterDateTime();
    RewardClock::TimePoint GetLatestEnterDateTime() const { return latestEnterdateTime; }
    std::optional<RewardClock::TimePoint> FirstEnterDateTime() const;
    std::chrono::system_clock::duration PassedTimeFromLatestEnter(RewardClock::TimePoint dateTime) const {
        return latestEnterdateTime - dateTime;
    }

    // The local date of `time`, "2026-12-27".
    static std::string ShortDate(RewardClock::TimePoint time);
};
