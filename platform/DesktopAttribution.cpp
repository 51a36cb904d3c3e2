/*
 * Records attribution calls in the local event log and reports the outcome of a start through
 * events raised from deferred calls. A successful start sets started_, after which further starts
 * are only logged. A refused start leaves the flag unset, so a later call with both values can
 * still succeed.
 */
#include "platform/DesktopAttribution.h"

#include "engine/core/Log.h"
#include "platform/EventLog.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kSource = "attribution";
}

void DesktopAttribution::Start(const std::string& appId, const std::string& devKey) {
    if (started_) {
        Log::Info("Attribution: already started");
        return;
    }
    if (appId.empty() || devKey.empty()) {
        // The key itself is never written, not even in part.
        const char* missing = appId.empty() ? "application id" : "developer key";
        Log::Warning(std::string("Attribution: not started, no ") + missing);
        // `missing` points to a string literal, so the captured pointer stays valid after Start
        // returns. When both values are empty, only the application id is named.
        Later(0, [this, missing] { conversionDataFailed.Raise(std::string("missing ") + missing); });
        return;
    }
    started_ = true;
    Platform::LocalEventLog().Append(kSource, "start", {{"appId", appId}});
    Later(0, [this] {
        Platform::LocalEventLog().Append(kSource, "conversion",
                                         {{"data", std::string(kOrganicConversionData)}});
        conversionDataReceived.Raise(kOrganicConversionData);
    });
}

void DesktopAttribution::SetCurrencyCode(const std::string& currencyCode) {
    Platform::LocalEventLog().Append(kSource, "currency_code", {{"code", currencyCode}});
}

void DesktopAttribution::SetCustomerUserId(const std::string& customerUserId) {
    Platform::LocalEventLog().Append(kSource, "customer_user_id", {{"id", customerUserId}});
}
