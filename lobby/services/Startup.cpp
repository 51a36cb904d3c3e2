/*
 * Connects an attribution service to the log and hands it a currency code and, later, a device id.
 * Start decides through started_ whether this object does that work, and Update then polls for
 * consent until the id is sent. Both flags belong to the object, while the service itself is
 * reached through Platform.
 */
#include "lobby/services/Startup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "lobby/services/AttributionSetting.h"
#include "lobby/services/ServiceConsent.h"
#include "platform/Platform.h"

void Startup::Awake() {
    Instance = this;
}

void Startup::Start() {
    DontDestroyOnLoad(gameObject());
    started_ = AttributionSetting::StartOnce();
    // When StartOnce returns false, this object attaches no listeners and leaves started_ false,
    // which also keeps Update idle.
    if (!started_) return;
    IAttributionSdk& attribution = Platform::Attribution();
    Listen(attribution.conversionDataReceived, [this](const std::string& s) { didReceiveConversionData(s); });
    Listen(attribution.conversionDataFailed,
           [this](const std::string& s) { didReceiveConversionDataWithError(s); });
    Listen(attribution.appOpenAttribution, [this](const std::string& s) { onAppOpenAttribution(s); });
    Listen(attribution.appOpenAttributionFailed,
           [this](const std::string& s) { onAppOpenAttributionFailure(s); });
    attribution.SetCurrencyCode(Platform::Device().CurrencyCode());
}

void Startup::Update() {
    // The two flags are tested first, so the stored consent is read only while an id is still
    // waiting to be sent.
    if (!started_ || customerIdSent_ || !ServiceConsent::Agreed()) return;
    customerIdSent_ = true;
    Platform::Attribution().SetCustomerUserId(Platform::Device().DeviceUniqueIdentifier());
}

void Startup::didReceiveConversionData(const std::string& conversionData) {
    Log::Info("didReceiveConversionData: " + conversionData);
}

void Startup::didReceiveConversionDataWithError(const std::string& error) {
    Log::Info("didReceiveConversionDataWithError: " + error);
}

void Startup::onAppOpenAttribution(const std::string& validateResult) {
    Log::Info("onAppOpenAttribution: " + validateResult);
}

void Startup::onAppOpenAttributionFailure(const std::string& error) {
    Log::Info("onAppOpenAttributionFailure: " + error);
}
