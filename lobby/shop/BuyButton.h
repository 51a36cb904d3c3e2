// The small buy buttons: BuyButton (a passive item's row, MissileSlot2: one unit of the item for gold or
// diamonds) and BuyButton3 (a shop slot, MissileSlot3: a shop entry).
//
// BuyButton: while active it follows the wallet. A DIAMOND item is priced at its upgradePrice against the
// diamonds, a COIN item at its buyPrice against the gold (fractions dropped); the button is enabled
// exactly when the balance covers it, and always disabled with `isbuy`. A CASH item has no store product,
// so its button stays disabled and a tap buys nothing: nothing paid with real money is given away. A tap
// when enabled takes the price (a refusal ends it), plays the effect, adds one to the count (stored under
// the item's file name followed by "Button", saved) and shows it (empty for 0). A tap when disabled
// shakes the button (0.3 s, scaled time) and plays "Error".
//
// BuyButton3 acts once its slot is filled (`isInit`). CASH: enabled; a tap starts the store purchase of a
// diamond box through PayMgr ("Diamond_WoodBox", "Diamond_SilverBox", "Diamond_GoldBox"), which grants on
// the store's answer; any other cash entry (gold for money) has no store product and gives nothing.
// DIAMOND: enabled when the diamonds reach the price; a tap takes the price (fraction dropped; a refusal
// ends it) and gives the entry's diamonds, or its gold at the current stage (GoldMgr.GetShopGold). COIN:
// nothing. The same shake and "Error" when disabled. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/Price.h"
#include "core/catalogue/ShopInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class MissileSlot2;
class MissileSlot3;
class Sprite;
class SpriteChangeAnim;
struct ShooterInfo;
namespace UI {
class Image;
class Text;
}  // namespace UI

// Shared by both buttons: the press look and the refusal.
class BuyButtonBase : public Component, public UI::IPointerClickHandler, public UI::IPointerUpHandler {
  public:
    static constexpr float kShakeTime = 0.3f;
    static constexpr float kShakeStrength = 10.f;

    Ref<SpriteChangeAnim> buyButtoneffect;
    Ref<UI::Image> buttonImage;
    std::shared_ptr<Sprite> defaultButton;
    std::shared_ptr<Sprite> disableButton;
    bool interactable = true;
    PriceMode buyMode = PriceMode::COIN;

    // Evaluates the button now and on every change of the wallet while active.
    void OnEnable() override;
    virtual void ChangeButtonState() = 0;
    void OnPointerUp(UI::PointerEventData& e) override;

  protected:
    void SetEnabled(bool enabled);
    void Refuse();
    void PlayEffect();
    Connection money_;
};

class BuyButton : public BuyButtonBase {
  public:
    int number = 0;
    Ref<UI::Text> numberText;
    Ref<MissileSlot2> missileSlot2;
    bool isbuy = false;

    void OnEnable() override;
    void ChangeButtonState() override;
    void _ChangeButtonState(const ShooterInfo& shooterInfo);
    void OnPointerClick(UI::PointerEventData& e) override;

  private:
    void ShowNumber();
};

class BuyButton3 : public BuyButtonBase {
  public:
    Ref<MissileSlot3> mSlot3;
    bool isInit = false;

    void ChangeButtonState() override;
    void _ChangeButtonState(const ShopInfo& shopInfo);
    void OnPointerClick(UI::PointerEventData& e) override;
};
