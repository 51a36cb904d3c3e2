// IAnalyticsSdk: the analytics service. Reached through Platform::Analytics(); the desktop stand-in
// (DesktopAnalytics) appends to the local event log, tests use RecordingAnalytics.
// Events carry a category, an action, a label and a value ("ADs", "RV", the unit id, 1).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

class IAnalyticsSdk {
  public:
    virtual ~IAnalyticsSdk() = default;
    virtual void StartSession() = 0;
    virtual void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                          int64_t value) = 0;
};
