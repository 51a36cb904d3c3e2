// RateUs_UI: the rate-us prompt, shown once by the stage flow. Yes opens the game's store page with the
// system (WebLink: https only) and hides the prompt; No only hides it. `url` is `androidUrl` from
// creation on. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

class RateUs_UI : public Component {
  public:
    static constexpr const char* kStorePage =
        "https://play.google.com/store/apps/details?id=com.planetkeep.game";

    Ref<GameObject> rateUsPanel;
    std::string androidUrl = kStorePage;
    std::string url;

    void Awake() override;
    void YesButtonClicked();
    void NoButtonClicked();
};
