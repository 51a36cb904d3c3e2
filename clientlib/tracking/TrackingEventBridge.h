// TrackingEventBridge: routes the game's tracker events to their two senders, which it adds to its own
// object when created ([0] purchases, [1] watched ads). A second bridge replaces the first's senders.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorvan::Event {

class ZorvanTracker;
class InAppPurchaseTrackingEventHandler;
class WatchAdsTrackingEventHandler;

class TrackingEventBridge : public Component {
  public:
    static inline Ref<InAppPurchaseTrackingEventHandler> purchaseHandler;
    static inline Ref<WatchAdsTrackingEventHandler> watchAdsHandler;

    static void triggerTrackingEvent(const ZorvanTracker& tracker);
    void Awake() override;
};

}  // namespace Zorvan::Event
