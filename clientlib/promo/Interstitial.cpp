/*
 * Allows an ad once enough real time has passed since the last stamp. isShowable changes nothing,
 * so the game has to report each show for the wait to start again.
 */
#include "clientlib/promo/Interstitial.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"

namespace Zorvan {

void Interstitial::Awake() {
    // Waking counts as a show: with an interval of 60 the first ad is allowed 60 seconds later.
    lastShowTimeSec = Time::realtimeSinceStartup();
    interval = SettingsStore::Default().GetInt(PREF_LAST_INTERVAL_FROM_SERVER,
                                               Config::VALUE_DEFAULT_INTERSTITIAL_INTERVAL_SEC);
}

void Interstitial::setInterval(int value) {
    // -1 and 0 pass; -2 is refused and leaves both the current and the stored interval as they
    // were.
    if (value < NOT_SHOW) {
        Logger::error("Interstitial interval has NOT valid range.");
        return;
    }
    interval = value;
    SettingsStore::Default().SetInt(PREF_LAST_INTERVAL_FROM_SERVER, value);
}

bool Interstitial::isShowable() const {
    // Must precede the time test, where an interval of -1 would be met by any elapsed time.
    if (interval == NOT_SHOW) return false;
    if (interval == EVERYTIME) return true;
    return Time::realtimeSinceStartup() - lastShowTimeSec >= static_cast<float>(interval);
}

void Interstitial::stampLastShowTime() {
    lastShowTimeSec = Time::realtimeSinceStartup();
}

}  // namespace Zorvan
