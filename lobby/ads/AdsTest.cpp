/*
 * Lets a developer trigger ads by hand, calling AdsCommunicator directly; without a wrapper each
 * button just logs a warning.
 */
#include "lobby/ads/AdsTest.h"

#include "engine/core/Log.h"
#include "lobby/ads/AdsCommunicator.h"

namespace {
AdsCommunicator* Wrapper() {
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!wrapper) Log::Warning("AdsTest: no ads wrapper in the game");
    return wrapper;
}
}  // namespace

void AdsTest::ShowRewardVideo() {
    if (AdsCommunicator* wrapper = Wrapper())
        wrapper->showVideo([] { Log::Info("REWARD ~!!"); }, wrapper->rv_clear, this);
}

void AdsTest::ShowInterstitial() {
    if (AdsCommunicator* wrapper = Wrapper()) wrapper->showInterstitial();
}
