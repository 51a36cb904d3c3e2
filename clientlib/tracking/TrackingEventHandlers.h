// The two senders behind TrackingEventBridge: in-app purchases ("p" / product code) and watched ads
// ("ad" / "i" or "r"). Fire and forget: a failed send is only logged. Without a stored UUID nothing is
// sent.
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"
#include "clientlib/tracking/ITrackingEventListener.h"

namespace Zorvan::Event {

class InAppPurchaseTrackingEventHandler : public Http::HttpsClient, public ITrackingEventListener {
  public:
    std::string code;
    void onTriggerTrackingEvent(const std::string& arg) override;
    std::string getUrl() const;
};

class WatchAdsTrackingEventHandler : public Http::HttpsClient, public ITrackingEventListener {
  public:
    std::string adType;
    void onTriggerTrackingEvent(const std::string& arg) override;
    std::string getUrl() const;
};

// The event address "/v3/l" / game id / uuid / the segments; empty (with `missingError` logged) without
// a stored UUID.
std::string EventUrl(std::initializer_list<std::string> segments, const char* missingError);

}  // namespace Zorvan::Event
