// AnalyticsMgr: the holder of the analytics tracker through which every analytics event of the game goes
// (one per scene, found through Singleton<AnalyticsMgr>). The tracker hands events to the analytics
// service (Platform::Analytics()); the holder starts the service's session when it starts.
// Events: category, action, label, value ("stage_info", "clear", "12", 1). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/framework/Singleton.h"

class AnalyticsTracker {
  public:
    void StartSession();
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value);
};

class AnalyticsMgr : public Singleton<AnalyticsMgr> {
  public:
    AnalyticsTracker analytics;

    void Start() override;
};
