// AccessDataLoader: the access request of every start; its reply fills PromotionData.
#pragma once

#include "clientlib/http/HttpsClient.h"

namespace Zorvan {

class AccessDataLoader : public Http::HttpsClient {
  public:
    // `onReceiveAccess` is told true when the reply held a promotion.
    void request(BoolCallback onReceiveAccess);

    using HttpsClient::onGETResponseSuccess;
    void onGETResponseSuccess(const nlohmann::json& json) override;
    void onGETResponseFail() override;
};

}  // namespace Zorvan
