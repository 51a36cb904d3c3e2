// RecordingAnalytics: an analytics service for tests (Platform::Use<RecordingAnalytics>()): it counts
// sessions and keeps every event.
#pragma once

#include <string>
#include <vector>

#include "platform/IAnalyticsSdk.h"
#include "platform/testing/CallLog.h"

// The defaulted equality compares all four members, so a test can check one event, or the whole
// `events` vector, against expected values in a single comparison.
struct AnalyticsEvent {
    std::string category, action, label;
    int64_t value = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingAnalytics : public IAnalyticsSdk, public CallLog {
  public:
    int sessions = 0;
    std::vector<AnalyticsEvent> events;

    void StartSession() override {
        Record("StartSession");
        ++sessions;
    }
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value) override {
        // The call log takes text, so the number is logged in decimal; `events` keeps it as an
        // int64_t for exact comparison.
        Record("LogEvent", {category, action, label, std::to_string(value)});
        events.push_back({category, action, label, value});
    }
};
