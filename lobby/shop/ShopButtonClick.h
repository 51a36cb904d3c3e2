// ShopButtonClick: the feedback of a tap on a shop button. A disabled button (the player cannot pay)
// shakes and plays "Error", on unscaled time so it also answers while the game is paused; an enabled one
// plays "Click". The purchase itself stays with the button's own handler.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace UI {
class Button;
}

class ShopButtonClick : public Component, public UI::IPointerClickHandler {
  public:
    static constexpr float kShakeTime = 0.7f;
    static constexpr float kShakeStrength = 5.f;

    Ref<UI::Button> button;

    void OnPointerClick(UI::PointerEventData& e) override;
};
