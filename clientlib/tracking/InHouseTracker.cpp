/*
 * Builds and sends exposure and click events for promotions. The base class fixes the order of
 * steps, and the two subclasses supply the address and the record id. An empty address means "do
 * not send" and passes through the steps unchanged.
 */
#include "clientlib/tracking/InHouseTracker.h"

#include "clientlib/http/Parameter.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/tracking/TrackingEventHandlers.h"

namespace Zorvan::Event {

using C = Http::ZorvanHttpConfig;

namespace {
std::string WithRecordId(const std::string& address) {
    // Adding a parameter to an empty address would make it non-empty, and trigger would then send
    // it.
    if (address.empty()) return address;
    Http::Parameter parameter(address);
    // Taken from the promotion held at this moment, so an event must be triggered before another
    // reply replaces it.
    parameter.addParamater(C::REQ_RESOURCE_ID, PromotionData::crossPromotionData.rId);
    return parameter.getUrl();
}
}  // namespace

void InHouseTracker::trigger(PromotionType type, int gameId) {
    std::string address = getUrl(type, gameId);
    // Badges come from the pool rather than from the current promotion, so its record id would not
    // belong to them.
    if (type != PromotionType::BADGE) address = addParamater(address);
    if (!address.empty()) sendGETRequest(address, false);
}

// The base has no event of its own: with this empty address its trigger sends nothing.
std::string InHouseTracker::getUrl(PromotionType, int) {
    return "";
}

std::string InHouseTracker::addParamater(const std::string& address) {
    return address;
}

std::string ClickTracker::getUrl(PromotionType type, int gameId) {
    return EventUrl({C::REQ_RESOURCE_CLICK, LetterOf(type), std::to_string(gameId)},
                    "Can NOT send click event. UUID is NOT exist.");
}

std::string ClickTracker::addParamater(const std::string& address) {
    return WithRecordId(address);
}

std::string ExposeTracker::getUrl(PromotionType type, int gameId) {
    return EventUrl({C::REQ_RESOURCE_EXPOSE, LetterOf(type), std::to_string(gameId)},
                    "Can NOT send expose event. UUID is NOT exist.");
}

std::string ExposeTracker::addParamater(const std::string& address) {
    return WithRecordId(address);
}

}  // namespace Zorvan::Event
