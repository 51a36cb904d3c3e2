// AdMgr: the ads front that every rewarded-video button calls (one per scene, found through
// Singleton<AdMgr>).
//
// ShowRewardVideo(callback, unit): with the stored flag "BuyNoAds" the callback runs at once and no video
// is shown. Otherwise the video of `unit` (AdsCommunicator.rv_clear) is shown through the ads wrapper, and
// once it has been watched to the end the callback runs, followed by the tracker's ad-seen event and the
// analytics event ("ADs", "RV", the unit id, 1). When the unit has no video ready, or there is no wrapper
// (logged), the wrapper only asks for one: nothing runs and nothing is reported, so the caller's screen stays
// as it was. A video whose reward arrives after this front's scene has gone (the scene was loaded again)
// runs nothing.
//
// ShowInterstitialVideo(): with ads bought off, or while the cross-promotion's pacing says not yet, nothing.
// Otherwise the wrapper shows an interstitial when one is ready; only one that was shown is reported (the
// pacing stamp, the analytics event ("ADs", "IS", the unit id, 1), the tracker's event): a mere request
// burns no pacing interval. Main thread only.
#pragma once

#include "core/framework/Singleton.h"
#include "engine/core/Object.h"
#include "lobby/ads/KeyState.h"

namespace Zorvan::Event {
class ZorvanTracker;
}

class AdMgr : public Singleton<AdMgr> {
  public:
    // Told of every rewarded video watched to the end, after the callback (optional).
    Ref<Zorvan::Event::ZorvanTracker> tracker;
    void ShowRewardVideo(AdRewardCallback callBack, KeyState& keyState);
    // ShowRewardVideo on the scene's front with the wrapper's unit (rv_clear); false, logged under `caller`,
    // when the scene has no front or no wrapper.
    static bool ShowClearVideo(AdRewardCallback callBack, const char* caller);
    void ShowInterstitialVideo();
};
