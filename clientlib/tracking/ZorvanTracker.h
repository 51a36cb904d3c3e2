// ZorvanTracker: the game's entry for tracking events (the shop's purchases, the ads front's watched ads).
// Without a stored device UUID the event is dropped with a warning; events are never queued.
#pragma once

#include <string>

#include "clientlib/tracking/TrackerEventType.h"
#include "engine/core/Component.h"

namespace Zorvan::Event {

class ZorvanTracker : public Component {
  public:
    TrackerEventType type = TrackerEventType::IN_APP_PURCHASE;
    std::string inappCode;

    void trigger();
    void triggerInAppPurchase(const std::string& code);
    void triggerSeeAdsInterstitial();
    void triggerSeeAdsReward();
};

}  // namespace Zorvan::Event
