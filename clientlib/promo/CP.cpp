/*
 * Makes the library's start-up requests. The early returns come before isFirst is cleared, so a
 * start without a back end or during the tutorial does not use up the one run.
 */
#include "clientlib/promo/CP.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/promo/CrossPromotion.h"

namespace Zorvan {

namespace {
// Kept outside the component so that a lobby loaded again does not repeat the log line.
bool g_idleReported = false;
}

void CP::Start() {
    if (!Config::hasBackend()) {
        if (!g_idleReported) Logger::info("No back end is configured; the in-house library stays idle.");
        g_idleReported = true;
        return;
    }
    if (isTutorialRunning && isTutorialRunning()) return;
    if (!isFirst) return;
    isFirst = false;
    CrossPromotion::addShowAdsToQueue();
    CrossPromotion::addCheckForceUpdateToQueue();
    CrossPromotion::showPrivacyWindow(true);
}

}  // namespace Zorvan
