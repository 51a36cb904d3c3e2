// IAttributionSdk: the install-attribution service. Reached through Platform::Attribution(); the desktop
// stand-in (DesktopAttribution) appends to the local event log and reports an organic install, tests use
// RecordingAttribution.
//
// Start(appId, devKey) starts it once; the developer key is a setting of the caller and is never written
// anywhere. The conversion callbacks are events, each with the service's text (conversion data as JSON,
// or an error); they are raised on the main thread in a later frame.
#pragma once

#include <string>

#include "engine/core/Event.h"

class IAttributionSdk {
  public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const std::string& appId, const std::string& devKey) = 0;
    virtual bool started() const = 0;
    // An ISO 4217 code, "USD".
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void SetCustomerUserId(const std::string& customerUserId) = 0;

    Event<const std::string&> conversionDataReceived;
    Event<const std::string&> conversionDataFailed;
    Event<const std::string&> appOpenAttribution;
    Event<const std::string&> appOpenAttributionFailed;
};
