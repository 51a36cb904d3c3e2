/*
 * Turns each analytics call straight into one line appended to the local event log, keeping no
 * state here; the event's four fields are written in the order listed.
 */
#include "platform/DesktopAnalytics.h"

#include "platform/EventLog.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kSource = "analytics";
}

void DesktopAnalytics::StartSession() {
    Platform::LocalEventLog().Append(kSource, "session_start");
}

void DesktopAnalytics::LogEvent(const std::string& category, const std::string& action,
                                const std::string& label, int64_t value) {
    Platform::LocalEventLog().Append(
        kSource, "event", {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}
