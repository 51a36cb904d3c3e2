// The passive items' HUD buttons: PassiveContentsButton_UI (one item: "Shield", "DoubleReward", "PowerUp",
// "Booster", "Meteor" or "Recovery") and PassiveButton_UI (the toggle of their panel).
// SetDisalbe() switches an item's button off for the rest of the stage: its mask filled, taps ignored.
// IsOpen() tells whether the panel is open. Spending, buying and the panel's slide join these classes
// later. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

class PassiveEquipment;
namespace UI {
class Image;
class Text;
}  // namespace UI

class PassiveContentsButton_UI : public Component {
  public:
    std::string passiveFileName;
    Ref<UI::Image> maskImage;
    Ref<UI::Text> numText;
    Ref<PassiveEquipment> passiveEquipment;
    bool interactalbe = true;
    int number = 0;

    void SetDisalbe();
};

class PassiveButton_UI : public Component {
  public:
    Ref<GameObject> exclamationMark;
    bool isOpen = false;

    bool IsOpen() const { return isOpen; }
};
