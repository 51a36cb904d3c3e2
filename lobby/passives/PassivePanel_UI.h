// The passive panel of the stage screen (PassivePanel_UI: the sliding row of item buttons) and the
// in-play purchase panel of one item (PassiveBuyPanel_UI).
//
// PassivePanel_UI: Open() slides the row together (spacing to 0, out-back, 0.5 s) and fades it in (0.5 s);
// Close() spreads it (spacing -120, 0.5 s) and fades it out (0.3 s); Hide() does that at once. Open makes
// the panel take pointers; Close and Hide let them through. Tweens in real time, so it works while paused.
//
// PassiveBuyPanel_UI: Init(info, button) prices one item at int(upgradePrice x increaseValue) diamonds
// ("x" + price) and makes Yes usable only with enough diamonds. YesButtonClick() buys (the count + 1,
// stored and saved), refreshes the button and hides; without the diamonds it hides and logs "NO MONEY".
// While shown the aim joystick is off; hiding gives it back the state it had when the panel was shown.
// Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class PassiveContentsButton_UI;
class VirtualJoystickCtrl;
namespace UI {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace UI

class PassivePanel_UI : public Component {
  public:
    static constexpr float kOpenSpacing = 0.f;
    static constexpr float kClosedSpacing = -120.f;

    Ref<UI::HorizontalLayoutGroup> horizontalLayout;
    Ref<UI::CanvasGroup> group;

    void Open();
    void Close();
    void Hide();

  private:
    void SetInteractive(bool on);
    void KillTweens();
};

class PassiveBuyPanel_UI : public Component {
  public:
    float increaseValue = 1.f;
    Ref<VirtualJoystickCtrl> joystick;
    Ref<UI::Button> yesButton;
    int value = 0;
    Ref<UI::Image> iconImage;
    Ref<UI::Text> priceText;
    std::shared_ptr<ShooterInfo> info;
    Ref<PassiveContentsButton_UI> contentsButton;

    void OnEnable() override;
    void OnDisable() override;
    void Init(std::shared_ptr<ShooterInfo> item, PassiveContentsButton_UI* button);
    void YesButtonClick();
    void NoButtonClick();
    bool Buy(const ShooterInfo& item);

  private:
    bool joystickWasRunning = true;
};
