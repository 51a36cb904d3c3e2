// ContinueButton_UI: the revive button of the fail panel: a free revive while any is stored
// ("FreeRevive", through StageMgr) or `price` diamonds.
//
// Each time the fail panel opens it reads the free revives, shows "x" + their number and picks its look:
// free with one or more; the diamond look while the diamonds reach the price; otherwise the diamond look,
// disabled. A click spends one free revive, or pays the diamonds, and then revives through
// ButtonClick_UI.ContinueButtonClicked; a payment the wallet refuses revives nothing and disables the
// button. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

class ContinueButton_UI : public Component {
  public:
    int price = 0;
    Ref<UI::Button> button;
    Ref<GameObject> freeRevive;
    Ref<GameObject> diamondRevive;
    Ref<UI::Text> freeReviveNumText;
    int freeNum = 0;
    bool free = false;

    void Awake() override;
    void OnEnable() override;
    void SetButton(int cost);
    void ButtonClicked();
};
