// Startup: the attribution service's companion for the process (the last made is `Instance`; its object
// is kept across scene loads). When it starts it starts the service once (AttributionSetting::StartOnce)
// and gives it the locale's currency code. The device's unique identifier goes to the service only once the
// player has agreed (ServiceConsent), checked every frame until then, and only once. The four
// conversion callbacks only write their text to the log. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Startup : public Component {
  public:
    static inline Ref<Startup> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& validateResult);
    void onAppOpenAttributionFailure(const std::string& error);

    // Whether the device id has gone to the service.
    bool customerIdSent() const { return customerIdSent_; }

  private:
    bool customerIdSent_ = false;
    bool started_ = false;
};
