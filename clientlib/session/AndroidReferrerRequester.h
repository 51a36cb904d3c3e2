// AndroidReferrerRequester: receives the install referrer from the platform and reports it to the back
// end. It asks the platform for the referrer when it starts; the answer arrives through
// onNativeMessageReceive.
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"
#include "engine/core/Event.h"

namespace Zorvan {

class AndroidReferrerRequester : public Http::HttpsClient {
  public:
    ::Event<> onMessageReceive;
    std::string message;

    void onNativeMessageReceive(const std::string& referrer);
    void request();

    void Start() override;
};

}  // namespace Zorvan
