/*
 * Carries a game event from the tracker component to the matching sender. Each public trigger
 * records the event in the tracker's fields, trigger checks that it can be sent, and the bridge
 * reads those fields to choose a handler. All of this runs within the one call, so the fields can
 * be reused for the next event.
 */
#include "clientlib/tracking/ZorvanTracker.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/session/UUIDLoader.h"
#include "clientlib/tracking/TrackingEventBridge.h"
#include "clientlib/tracking/TrackingEventHandlers.h"

namespace Zorvan::Event {

void ZorvanTracker::trigger() {
    // Without a back end there is nobody to tell, and nothing to warn about.
    if (!Config::hasBackend()) return;
    if (!UUIDLoader::hasUUID()) {
        Logger::warning("Can NOT trigger Event. UUID is NOT exist");
        return;
    }
    TrackingEventBridge::triggerTrackingEvent(*this);
}

void ZorvanTracker::triggerInAppPurchase(const std::string& code) {
    // Code and type are both set before trigger, because the bridge reads them from this object.
    inappCode = code;
    type = TrackerEventType::IN_APP_PURCHASE;
    trigger();
}

void ZorvanTracker::triggerSeeAdsInterstitial() {
    type = TrackerEventType::SEE_ADS_INTERSTITIAL;
    trigger();
}

void ZorvanTracker::triggerSeeAdsReward() {
    type = TrackerEventType::SEE_ADS_REWARD;
    trigger();
}

// Until this has run the handlers are empty and events are dropped without a log line, so the
// bridge's object must be created before the first event.
void TrackingEventBridge::Awake() {
    purchaseHandler = gameObject()->AddComponent<InAppPurchaseTrackingEventHandler>();
    watchAdsHandler = gameObject()->AddComponent<WatchAdsTrackingEventHandler>();
}

void TrackingEventBridge::triggerTrackingEvent(const ZorvanTracker& tracker) {
    switch (tracker.type) {
        case TrackerEventType::IN_APP_PURCHASE:
            if (purchaseHandler) purchaseHandler->onTriggerTrackingEvent(tracker.inappCode);
            return;
        // Both kinds of ad share one handler and differ only in the letter: "i" for interstitial,
        // "r" for reward.
        case TrackerEventType::SEE_ADS_INTERSTITIAL:
            if (watchAdsHandler) watchAdsHandler->onTriggerTrackingEvent("i");
            return;
        case TrackerEventType::SEE_ADS_REWARD:
            if (watchAdsHandler) watchAdsHandler->onTriggerTrackingEvent("r");
            return;
    }
}

}  // namespace Zorvan::Event
