/*
 * Passes session starts and events straight to the platform's analytics service, keeping no state
 * of its own; the holder opens the session in Start().
 */
#include "lobby/services/AnalyticsMgr.h"

#include "platform/Platform.h"

void AnalyticsTracker::StartSession() {
    Platform::Analytics().StartSession();
}

void AnalyticsTracker::LogEvent(const std::string& category, const std::string& action,
                                const std::string& label, int64_t value) {
    Platform::Analytics().LogEvent(category, action, label, value);
}

void AnalyticsMgr::Start() {
    analytics.StartSession();
}
