/*
 * Builds the policy GET request and routes its reply. On success the popup parses the JSON before
 * the caller's callback hears true; on failure only the callback runs, with false.
 */
#include "clientlib/consent/TextLoader.h"

#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/http/Config.h"
#include "clientlib/http/Parameter.h"
#include "clientlib/http/Util.h"
#include "clientlib/http/ZorvanHttpConfig.h"

namespace Zorvan::Http {

void TextLoader::request(BoolCallback onReceieveText) {
    using C = ZorvanHttpConfig;
    std::string address = resolve(C::GET_REQ_V3);
    addResource(address, C::REQ_RESOURCE_PRIVACY_POLICY);
    address += C::SLASH;
    address += C::SLASH;
    Parameter parameter(address);
    parameter.addParamater(C::RES_PARAM_GAME_ID, Config::GAME_ID);
    parameter.addParamater(C::RES_PARAM_COUNTRY_CODE, Util::getRegion());
    parameter.addParamater(C::RES_PARAM_PRIVACY_POLICY_VERSION,
                           privacyPopup ? privacyPopup->privacyPolicyVersion : 0);
    // Must come before the send, which moves this callback into the new request's own set.
    setRequestCallback(std::move(onReceieveText));
    sendGETRequest(parameter.getUrl(), true);
}

// Does not call the base version, so onGETResponse stays unused for a JSON reply here.
void TextLoader::onGETResponseSuccess(const nlohmann::json& json) {
    if (privacyPopup) privacyPopup->parseData(json);
    if (requestCallback()) requestCallback()(true);
}

void TextLoader::onGETResponseFail() {
    if (requestCallback()) requestCallback()(false);
}

}  // namespace Zorvan::Http
