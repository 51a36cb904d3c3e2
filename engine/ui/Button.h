// Button: a tappable UI element. onClick is raised on a click (a press and a release on it, see
// EventSystem.h) while it is interactable: `interactable` is set and every CanvasGroup above allows it.
// Its look is a tint on its target graphic (by default the Graphic on its own object): normalColor,
// pressedColor while pressed with the pointer still over it, disabledColor while not interactable; the tint
// multiplies the graphic's own colour and changes at once. Presses on a non-interactable button still land
// on it (its graphic is a raycast target) and reach nothing behind it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace UI {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1.f};
        Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 0.5f};
        float colorMultiplier = 1.f;
    };

    Event<> onClick;
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // Puts the tint of the current state on the target graphic (the UI system does this before drawing).
    void RefreshLook();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  private:
    bool PointerOver() const;
    bool pressed_ = false;
};

}  // namespace UI
