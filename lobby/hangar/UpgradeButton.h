// UpgradeButton: the buy/upgrade button of a hangar slot; it owns the item's level. The level is stored
// under the item's file name (`key`); level 0 (nothing stored) means not owned.
//
// - Init(info): once, while the hangar is built: the stored level (slot available) or 0 (slot greyed),
//   the look of the next step and its state.
// - CaculatePrice(n): the price of the step from level n in the step's currency (`priceMode`: buyMode at
//   level 0, else upgradeMode). COIN: trunc(buyPrice) to buy, then trunc(buyPrice x 1.06^n) (a skin
//   trunc(buyPrice) at every level). DIAMOND: a skin buys for trunc(buyPrice) and upgrades for
//   trunc(upgradePrice) + trunc((n - 1) x 0.1 x upgradePrice); a plant for trunc(upgradePrice + upgradePrice
//   x 0.1 x n); others for trunc(upgradePrice x 1.06^n) (level 0 included). CASH: buyPrice as it is.
//   1.06^n is n single-precision multiplications, so a base of 300 costs 317 at level 1.
// - _ChangeButtonState(price): affordability (gold for COIN, diamonds for DIAMOND, nothing for CASH), then
//   the maximum ("MAX", not interactable), then the lock: before the first stage of the world `unLockStage`
//   the button is locked and names that world ("IsUnlock" is stored false when it changes); outside the
//   first-run tutorial an open item with an unlock world is queued once on the unlock pop-up.
// - OnClick(): a click: not interactable shakes and plays "Error"; else "Click", the price is paid and
//   Upgrade() runs. A cash item at level 0 is never granted by a click: it raises `cashPurchase` for the
//   store, which grants it through Upgrade() once paid; nothing is charged here.
// - Upgrade(): one level without payment (purchases, packages); the first level equips the item.
// - IncreaseUpgrade(n): slot available, level + n stored and saved, level text; no clamp, no price, no mount.
// While active the button follows GoldMgr.ChangeMoneyEvent. Levels through SecurePrefs. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MissileSlot;
class Sprite;
class SpriteChangeAnim;
namespace UI {
class Image;
class Text;
}  // namespace UI

class UpgradeButton : public Component {
  public:
    static constexpr const char* kUnlockSuffix = "IsUnlock";

    Ref<GameObject> unlockObj;
    Ref<UI::Text> unlockText;
    Ref<UI::Image> priceIcon;
    std::shared_ptr<Sprite> coin;
    std::shared_ptr<Sprite> diamond;
    std::shared_ptr<Sprite> cash;
    Ref<MissileSlot> missileSlot;
    Ref<SpriteChangeAnim> effect;
    Ref<UI::Image> buttonImage;
    std::shared_ptr<Sprite> buyButton;
    std::shared_ptr<Sprite> pressButton;
    std::shared_ptr<Sprite> disableButton;
    std::shared_ptr<Sprite> upgradeButton;
    int upgradeNum = 0;
    Ref<UI::Text> lvText;
    Ref<UI::Text> priceText;
    std::string key;
    bool interactable = true;
    PriceMode priceMode = PriceMode::COIN;
    std::shared_ptr<ShooterInfo> info;
    bool isInit = false;
    bool isMax = false;
    // Raised by a click on a cash item at level 0: the store sells it and calls Upgrade() once paid.
    Event<> cashPurchase;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Init(const std::shared_ptr<ShooterInfo>& info);
    int GetUpgradeNum() const;
    void IncreaseUpgrade(int num);
    void Upgrade();
    void SetButton(int upgradeNum);
    void SetLevelText(int num);
    float CaculatePrice(int upgradeNum) const;
    void ChangeButtonState();
    void _ChangeButtonState(float value);
    void OnClick();
    // The release of the pointer that pressed the button.
    void OnPointerUp();

    bool IsLocked() const;
    // A price as the button writes it: a whole number without decimals, cash with "$".
    static std::string PriceLabel(float price, PriceMode mode);

  private:
    bool IsSkin() const;
    bool IsPlant() const;
    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    void ShowPrice(bool shown);
    void StoreUnlock(bool announced) const;
    Connection money_;
};
