/*
 * Asks the back end for the current promotion and turns the reply into a single yes or no for the
 * caller. The address carries the in-memory UUID, so that must be loaded or received before the
 * request goes out.
 */
#include "clientlib/session/AccessDataLoader.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/UUIDLoader.h"

namespace Zorvan {

using C = Http::ZorvanHttpConfig;

void AccessDataLoader::request(BoolCallback onReceiveAccess) {
    std::string address = resolve(C::GET_REQ_LOG);
    addResource(address, Config::GAME_ID);
    addResource(address, UUIDLoader::uuid);
    addResource(address, C::REQ_RESOURCE_ACCESS);
    setRequestCallback(std::move(onReceiveAccess));
    sendGETRequest(address, true);
}

void AccessDataLoader::onGETResponseSuccess(const nlohmann::json& json) {
    // The reply is stored first because the answer given to the callback is read back from it.
    PromotionData::setData(json);
    HttpsClient::onGETResponseSuccess(json);
    if (requestCallback()) requestCallback()(!PromotionData::isPromotionDataNull());
}

void AccessDataLoader::onGETResponseFail() {
    HttpsClient::onGETResponseFail();
    if (requestCallback()) requestCallback()(false);
}

}  // namespace Zorvan
