// AdReviveButton_UI: the fail panel's second way back into the stage: a rewarded video (AdMgr) watched to
// its end revives through ButtonClick_UI.ContinueButtonClicked, as the paid revive does. Like that one it
// is offered once per run: each time the panel opens the button is interactable only while no revive has
// been used. A video that is closed early, or not ready, changes nothing. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Button;
}

class AdReviveButton_UI : public Component {
  public:
    Ref<UI::Button> button;

    void Awake() override;
    void OnEnable() override;
    void ButtonClicked();

  private:
    void Revive();
};
