// PrivacyButton: reopens the in-house consent window (not as the first screen) so that a player can change
// the choice made there. The window is asked only in the EU, so outside it the button hides itself when
// it starts. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Button;
}

class PrivacyButton : public Component {
  public:
    Ref<UI::Button> button;

    void Awake() override;
    void Start() override;
    void showPrivacy();
};
