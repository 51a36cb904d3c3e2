// TextLoader: fetches the privacy-policy text ("/v3/privacyPolicy//" with gameId, cc and version).
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"
#include "engine/core/Object.h"

namespace Zorvan::View {
class PrivacyPopup;
}

namespace Zorvan::Http {

class TextLoader : public HttpsClient {
  public:
    Ref<View::PrivacyPopup> privacyPopup;
    // The default policy text, shown until the back end sends one.
    std::string zorvanDescription;

    void request(BoolCallback onReceieveText);
    std::string readDeafultDescription() const { return zorvanDescription; }

    using HttpsClient::onGETResponseSuccess;
    void onGETResponseSuccess(const nlohmann::json& json) override;
    void onGETResponseFail() override;
};

}  // namespace Zorvan::Http
