// AdsTest: the developer panel's ads buttons: a rewarded video of the wrapper's unit shown straight through
// the wrapper (no tracking or analytics; a reward writes "REWARD ~!!" to the log), and the wrapper's
// interstitial (no pacing, no reports). Main thread only.
#pragma once

#include "engine/core/Component.h"

class AdsTest : public Component {
  public:
    void ShowRewardVideo();
    void ShowInterstitial();
};
