/*
 * Starts the attribution service from settings read out of the environment, and does nothing if it
 * already runs.
 */
#include "lobby/services/AttributionSetting.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/Platform.h"

AttributionSettings AttributionSettings::FromEnvironment() {
    AttributionSettings s;
    // A variable that is set but empty counts as unset.
    if (const char* key = std::getenv(kKeyVariable); key && *key) s.devKey = key;
    return s;
}

bool AttributionSetting::StartOnce() {
    IAttributionSdk& attribution = Platform::Attribution();
    if (attribution.started()) return true;
    if (settings.devKey.empty() || settings.appId.empty()) {
        Log::Info("Attribution: no developer key set; the service is not started");
        return false;
    }
    attribution.Start(settings.appId, settings.devKey);
    // Asks the service again instead of assuming success, so a failed start is reported as false.
    return attribution.started();
}

void AttributionSetting::Start() {
    StartOnce();
}
