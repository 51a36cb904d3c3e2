// SwitchButton: the base of the settings panel's switch buttons (SoundCtrlButton, VibrationCtrlButton).
// When created it finds the UI image on its object and shows the stored switch; each click flips the shown
// `state` and its sprite. The click stores nothing: the panel's own handler on the same button stores and
// applies the switch. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class Sprite;
namespace UI {
class Image;
}

class SwitchButton : public Component, public UI::IPointerClickHandler {
  public:
    Ref<UI::Image> image;
    bool state = true;

    void Awake() override;
    void OnPointerClick(UI::PointerEventData& e) override;

  protected:
    // The stored switch, read once when created.
    virtual bool StoredState() const = 0;
    virtual std::shared_ptr<Sprite> SpriteFor(bool on) const = 0;

  private:
    void Show();
};
