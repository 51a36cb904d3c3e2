/*
 * Builds event addresses and sends the purchase and watched-ad events. Both handlers keep the
 * argument in a field, let getUrl build the address from it, and send only if the result is not
 * empty. EventUrl is shared with the promotion trackers, so the UUID check is the same for them.
 */
#include "clientlib/tracking/TrackingEventHandlers.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "clientlib/session/UUIDLoader.h"

namespace Zorvan::Event {

using C = Http::ZorvanHttpConfig;

// Reads the stored UUID rather than the one in memory, so an event can go out before this run's
// session has loaded it. The segments keep their given order: {"ad", "i"} ends the address in ad,
// then i.
std::string EventUrl(std::initializer_list<std::string> segments, const char* missingError) {
    std::string uuid = UUIDLoader::hasUUID() ? UUIDLoader::tryGetUUID() : std::string();
    if (uuid.empty()) {
        Logger::error(missingError);
        return "";
    }
    std::string address = Http::HttpsClient::resolve(C::GET_REQ_LOG);
    Http::HttpsClient::addResource(address, Config::GAME_ID);
    Http::HttpsClient::addResource(address, uuid);
    for (const std::string& s : segments) Http::HttpsClient::addResource(address, s);
    return address;
}

std::string InAppPurchaseTrackingEventHandler::getUrl() const {
    return EventUrl({C::REQ_RESOURCE_PAYMENT, code},
                    "Can NOT send in-app purchase event. UUID is NOT exist.");
}

void InAppPurchaseTrackingEventHandler::onTriggerTrackingEvent(const std::string& arg) {
    // Must be set before getUrl, which reads the field instead of taking an argument.
    code = arg;
    if (std::string address = getUrl(); !address.empty()) sendGETRequest(address, false);
}

std::string WatchAdsTrackingEventHandler::getUrl() const {
    return EventUrl({C::REQ_RESOURCE_AD, adType}, "Can NOT send watchAds event. UUID is NOT exist.");
}

void WatchAdsTrackingEventHandler::onTriggerTrackingEvent(const std::string& arg) {
    adType = arg;
    if (std::string address = getUrl(); !address.empty()) sendGETRequest(address, false);
}

}  // namespace Zorvan::Event
