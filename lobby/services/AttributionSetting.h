// AttributionSetting: starts the install-attribution service (Platform::Attribution()) once per process,
// with the application id and the developer key of `settings`. The key is a setting of the build, read
// from the environment (PLANETKEEP_ATTRIBUTION_KEY), never a constant of the code and never written
// anywhere; without one the service is not started (logged). Startup starts it the same way: whichever
// comes first does, the other finds it started. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

struct AttributionSettings {
    static constexpr const char* kKeyVariable = "PLANETKEEP_ATTRIBUTION_KEY";
    std::string appId = "com.planetkeep.game";
    std::string devKey;

    static AttributionSettings FromEnvironment();
};

class AttributionSetting : public Component {
  public:
    static inline AttributionSettings settings = AttributionSettings::FromEnvironment();

    // Whether the service runs afterwards.
    static bool StartOnce();

    void Start() override;
};
