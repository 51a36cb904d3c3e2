// DesktopAttribution: the desktop stand-in for the attribution service (see IAttributionSdk.h). Start
// writes "start" with the application id to the local event log (source "attribution"; the developer key
// is neither kept nor written) and, in the next frame, reports an organic install:
// `conversionDataReceived` with kOrganicConversionData. Without an application id or a developer key it
// does not start and raises `conversionDataFailed`. The currency code and the customer user id are
// written to the log as they are set.
// Owned by Platform. Main thread only.
#pragma once

#include "platform/DeferredCalls.h"
#include "platform/IAttributionSdk.h"

class DesktopAttribution : public IAttributionSdk, private DeferredPoster {
  public:
    static constexpr const char* kOrganicConversionData = R"({"status":"organic"})";

    void Start(const std::string& appId, const std::string& devKey) override;
    bool started() const override { return started_; }
    void SetCurrencyCode(const std::string& currencyCode) override;
    void SetCustomerUserId(const std::string& customerUserId) override;

  private:
    bool started_ = false;
};
