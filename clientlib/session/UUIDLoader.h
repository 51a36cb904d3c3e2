// UUIDLoader: registers the device at the back end (the install request) and keeps its UUID, stored under
// "zorvanUUID" and saved at once, since losing it to a crash would register the device twice. A reply
// without a usable "uuid" is a failed install: nothing is stored, and the next start registers again.
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"

namespace Zorvan {

class UUIDLoader : public Http::HttpsClient {
  public:
    static constexpr const char* PREF_UUID = "zorvanUUID";
    static constexpr const char* VALUE_DEFAULT_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";
    static inline std::string uuid;
    static inline bool isTrackingEnabled = false;
    static inline std::string advertisingId;

    // A non-empty UUID is stored.
    static bool hasUUID();
    static std::string tryGetUUID();
    void setUUID();
    void saveUUID();
    void sendGETRequestAsync();

    using HttpsClient::onGETResponseSuccess;
    void onGETResponseSuccess(const nlohmann::json& json) override;
};

}  // namespace Zorvan
