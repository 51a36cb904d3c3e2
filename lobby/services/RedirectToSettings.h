// RedirectToSettings: the shortcut to the phone's ads-privacy settings screen (the intent action
// IAndroidBridge::kActionAdsPrivacySettings started through the platform's bridge). A refusal is logged and
// changes nothing else. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Button;
}

class RedirectToSettings : public Component {
  public:
    Ref<UI::Button> button;

    void Awake() override;
    // Whether the settings screen was opened.
    bool openSettingsPage();
};
