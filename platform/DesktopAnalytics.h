// DesktopAnalytics: the desktop stand-in for the analytics service (see IAnalyticsSdk.h): sessions and
// events go to the local event log (EventLog.h) with the source "analytics":
//   {"event":"session_start"}
//   {"event":"event","category":"ADs","action":"RV","label":"<unit id>","value":1}
// Owned by Platform. Main thread only.
#pragma once

#include "platform/IAnalyticsSdk.h"

class DesktopAnalytics : public IAnalyticsSdk {
  public:
    void StartSession() override;
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value) override;
};
