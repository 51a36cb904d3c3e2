/*
 * Stands between the game's buttons and the ads wrapper, adding the ads-off flag, pacing and
 * reporting. A rewarded request travels to the wrapper as a closure that pays the caller first and
 * reports afterwards; an interstitial is reported straight after the wrapper says it was shown.
 */
#include "lobby/ads/AdMgr.h"

#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/tracking/ZorvanTracker.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/services/AnalyticsMgr.h"

bool AdMgr::ShowClearVideo(AdRewardCallback callBack, const char* caller) {
    AdMgr* front = Instance();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!front || !wrapper) {
        Log::Error(std::string(caller) + ": no ads front or wrapper; the rewarded video is not offered");
        return false;
    }
    // The result true means that the request was passed on, not that a video was shown: the unit
    // may still have nothing loaded.
    front->ShowRewardVideo(std::move(callBack), wrapper->rv_clear);
    return true;
}

void AdMgr::ShowRewardVideo(AdRewardCallback callBack, KeyState& keyState) {
    if (SecurePrefs::Default().GetBool("BuyNoAds", false)) {
        // Here the callback runs before this method returns, so a caller must have its own state
        // ready before the call.
        if (callBack) callBack();
        return;
    }
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!wrapper) {
        Log::Error("AdMgr: no ads wrapper in the game; the rewarded video is not shown");
        return;
    }
    std::string unit = keyState.key;
    // The closure outlives this call, so it holds its own copies of the unit id and the tracker
    // reference and does not touch this object. Passing `this` as owner lets the wrapper drop the
    // reward once this front is gone.
    wrapper->showVideo(
        [callBack, unit, seen = tracker] {
            if (callBack) callBack();
            if (seen) seen->triggerSeeAdsReward();
            if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
                analytics->analytics.LogEvent("ADs", "RV", unit, 1);
        },
        keyState, this);
}

void AdMgr::ShowInterstitialVideo() {
    if (SecurePrefs::Default().GetBool("BuyNoAds", false)) return;
    if (!Zorvan::CrossPromotion::isInterstitialShowable()) return;
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!wrapper) {
        Log::Error("AdMgr: no ads wrapper in the game; the interstitial is not shown");
        return;
    }
    // False means that an ad was merely requested, so the pacing stamp and both reports below must
    // stay behind this check.
    if (!wrapper->showInterstitial()) return;
    Zorvan::CrossPromotion::reportShowInterstitial();
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->analytics.LogEvent("ADs", "IS", wrapper->strInterstitialKey, 1);
    if (tracker) tracker->triggerSeeAdsInterstitial();
}
