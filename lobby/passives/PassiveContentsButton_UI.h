// The passive items' HUD buttons: PassiveContentsButton_UI (one item: "Shield", "DoubleReward", "PowerUp",
// "Booster", "Meteor" or "Recovery") and PassiveButton_UI (the toggle of their panel).
//
// PassiveContentsButton_UI: the owned count is stored under the item's file name + "Button" (SecurePrefs,
// saved at every write). Init() reads it (the text is empty for 0). OnClick(), a tap: with none owned it
// opens the purchase panel for the item's catalogue row (not during the first-run tutorial); with some
// owned and the button usable it spends one and starts the item (PassiveEquipment.StartPassive), ending the
// tutorial's passive step. SetMask(length, elapsed) shows the part left and frees the button once the
// elapsed part reaches the whole (a length of 0 frees it at once); SetDisalbe() fills the mask and stops
// taps.
//
// PassiveButton_UI: opens the panel when it starts with `isOpen`, else hides it. Each time it is shown the
// exclamation mark tells whether any catalogue passive is owned, and the toggle punches. OnClick() flips
// the panel, refused during the first-run tutorial outside its passive step and during its relay step; in
// the tutorial the finger moves on. Click()/Release() are the toggle's press and release: aiming off, then
// back to how it was before the press (nothing during the tutorial). Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

class PassiveBuyPanel_UI;
class PassiveEquipment;
class PassivePanel_UI;
class VirtualJoystickCtrl;
namespace UI {
class Image;
class Text;
}  // namespace UI

class PassiveContentsButton_UI : public Component {
  public:
    Ref<PassiveBuyPanel_UI> passiveBuyPanel;
    std::string passiveFileName;
    Ref<UI::Image> maskImage;
    Ref<UI::Text> numText;
    Ref<PassiveEquipment> passiveEquipment;
    bool interactalbe = true;
    int number = 0;

    void Start() override;
    void Init();
    void OnClick();
    void SetMask(float coolTime, float currentCoolTime);
    void SetDisalbe();
    std::string Key() const { return passiveFileName + "Button"; }
    static int StoredCount(const std::string& fileName);
};

class PassiveButton_UI : public Component {
  public:
    Ref<GameObject> exclamationMark;
    Ref<VirtualJoystickCtrl> joystick;
    Ref<PassivePanel_UI> passivePanel;
    bool isOpen = false;

    void Start() override;
    void OnEnable() override;
    void OnClick();
    void Click();
    void Release();
    bool IsOpen() const { return isOpen; }

  private:
    bool runningBeforePress = true;
};
