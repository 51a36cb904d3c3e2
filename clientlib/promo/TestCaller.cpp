/*
 * Queues the promotion and force-update steps before the privacy window call, which takes true at
 * start, false on request.
 */
#include "clientlib/promo/TestCaller.h"

#include "clientlib/promo/CrossPromotion.h"

void TestCaller::Start() {
    Zorvan::CrossPromotion::addShowAdsToQueue();
    Zorvan::CrossPromotion::addCheckForceUpdateToQueue();
    Zorvan::CrossPromotion::showPrivacyWindow(true);
}

void TestCaller::showGDPRWindow() {
    Zorvan::CrossPromotion::showPrivacyWindow(false);
}
