/*
 * Keeps a slot button's look, price and click behaviour in step with the item's stored level and
 * the player's wallet. SetButton derives currency, icon, price text and stats from the level;
 * _ChangeButtonState then settles affordability, maximum and lock, relying on the `priceMode` that
 * SetButton chose, so that order matters. A wallet event reruns only the second step. A paid click
 * goes through OnClick, Upgrade and IncreaseUpgrade, then both steps again. SecurePrefs holds the
 * level under `key` and the announcement flag under `key` plus a suffix.
 */
#include "lobby/hangar/UpgradeButton.h"

#include <cmath>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/ShooterUpgrade.h"
#include "lobby/hangar/UnlockPopUp_UI.h"

namespace {
struct Shake {
    float duration = 0.3f;
    float strength = 10.f;
    int vibrato = 50;
    float randomness = 90.f;
};
constexpr Shake kShake{};

// trunc(base x 1.06^n), the growth taken as n single-precision steps.
float Grown(float base, int n) {
    float price = base;
    // Fractions carry from step to step and are cut once at the end: a base of 100 with n = 2 goes
    // to about 106, then about 112.36, and gives 112.
    for (int i = 0; i < n; ++i) price *= 1.06f;
    return std::trunc(price);
}
}  // namespace

bool UpgradeButton::IsSkin() const {
    return info && info->category == "Skin";
}

bool UpgradeButton::IsPlant() const {
    return info && info->category == "Plant";
}

void UpgradeButton::OnEnable() {
    // Wallet changes are not heard while the button is inactive, so its state is worked out afresh
    // here. Before Init there is no item, and a wallet event then does nothing.
    if (isInit) {
        SetButton(upgradeNum);
        _ChangeButtonState(CaculatePrice(upgradeNum));
    }
    if (GoldMgr* wallet = GoldMgr::Instance())
        money_ = Listen(wallet->ChangeMoneyEvent, [this] { ChangeButtonState(); });
}

void UpgradeButton::Start() {
    if (isInit) _ChangeButtonState(CaculatePrice(upgradeNum));
}

void UpgradeButton::OnDisable() {
    money_.Disconnect();
}

void UpgradeButton::Init(const std::shared_ptr<ShooterInfo>& item) {
    if (!item) return;
    isInit = true;
    info = item;
    // `key` must be set before the lookups below, which read the stored level by it.
    key = item->fileName;
    MissileSlotClick* toggle = missileSlot ? missileSlot->missileSlotClick.get() : nullptr;
    // Ownership is decided by the presence of the key, not by the number stored under it.
    bool owned = SecurePrefs::Default().HasKey(key);
    upgradeNum = owned ? GetUpgradeNum() : 0;
    if (toggle) {
        if (owned)
            toggle->SetAvailable();
        else
            toggle->SetDisable();
    }
    SetButton(upgradeNum);
    _ChangeButtonState(CaculatePrice(upgradeNum));
}

int UpgradeButton::GetUpgradeNum() const {
    return SecurePrefs::Default().GetInt(key, 0);
}

void UpgradeButton::IncreaseUpgrade(int num) {
    if (missileSlot && missileSlot->missileSlotClick) missileSlot->missileSlotClick->SetAvailable();
    upgradeNum += num;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt(key, upgradeNum);
    prefs.Save();
    SetLevelText(upgradeNum);
}

void UpgradeButton::Upgrade() {
    IncreaseUpgrade(1);
    SetButton(upgradeNum);
    _ChangeButtonState(CaculatePrice(upgradeNum));
    // Level 1 is reached here from level 0, that is, by the first purchase. The press comes last,
    // when the slot is already available and its stats and button state are up to date.
    if (upgradeNum == 1 && missileSlot && missileSlot->missileSlotClick)
        missileSlot->missileSlotClick->OnPress();
}

void UpgradeButton::SetButton(int level) {
    if (!info) return;
    // The currency follows the member while price and stats follow `level`; callers in this class
    // pass `upgradeNum`, which keeps the two in agreement.
    priceMode = upgradeNum == 0 ? info->price.buyMode : info->price.upgradeMode;
    if (missileSlot && missileSlot->upgrade) missileSlot->upgrade->Upgrade(level, IsSkin());
    if (priceIcon) {
        priceIcon->sprite = priceMode == PriceMode::CASH      ? cash
                            : priceMode == PriceMode::DIAMOND ? diamond
                                                              : coin;
    }
    SetLevelText(level);
    if (priceText) priceText->text = PriceLabel(CaculatePrice(level), priceMode);
}

std::string UpgradeButton::PriceLabel(float price, PriceMode mode) {
    std::string label;
    // Coin and diamond prices arrive already truncated, so the two-decimal form serves cash: 4.99
    // becomes "4.99$", while a coin price of 317 stays "317".
    if (price == std::trunc(price)) {
        label = std::to_string(static_cast<long long>(price));
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
        label = text;
    }
    return mode == PriceMode::CASH ? label + "$" : label;
}

void UpgradeButton::SetLevelText(int num) {
    if (lvText) lvText->text = "Lv. " + std::to_string(num);
}

float UpgradeButton::CaculatePrice(int n) const {
    if (!info) return 0.f;
    const Price& price = info->price;
    PriceMode mode = n == 0 ? price.buyMode : price.upgradeMode;
    switch (mode) {
        case PriceMode::COIN:
            if (n == 0 || IsSkin()) return std::trunc(price.buyPrice);
            return Grown(price.buyPrice, n);
        case PriceMode::DIAMOND:
            if (n == 0) return IsSkin() ? std::trunc(price.buyPrice) : std::trunc(price.upgradePrice);
            // The two parts are truncated separately and the first upgrade has no surcharge: with
            // an upgradePrice of 55, level 1 costs 55 and level 2 costs 55 + trunc(5.5) = 60.
            if (IsSkin())
                return std::trunc(price.upgradePrice) +
                       std::trunc(static_cast<float>(n - 1) * 0.1f * price.upgradePrice);
            // A plant pays the 10% surcharge from level 1 on, truncated once over the sum: 55
            // gives trunc(60.5) = 60 at level 1.
            if (IsPlant())
                return std::trunc(price.upgradePrice + price.upgradePrice * 0.1f * static_cast<float>(n));
            return Grown(price.upgradePrice, n);
        case PriceMode::CASH:
            return price.buyPrice;
    }
    return 0.f;
}

void UpgradeButton::ChangeButtonState() {
    _ChangeButtonState(CaculatePrice(upgradeNum));
}

bool UpgradeButton::IsLocked() const {
    if (!info || info->unLockStage < 0) return false;
    StageMgr* stage = StageMgr::Instance();
    WorldMgr* worlds = WorldMgr::Instance();
    int next = stage ? stage->nextStageNum : 0;
    int interval = worlds ? worlds->worldInterval : 0;
    // `unLockStage` counts in worlds and is scaled to a stage number: with 2 and an interval of 10
    // the item stays locked while nextStageNum is below 20. Without a WorldMgr the interval is 0,
    // so a nextStageNum of 0 or more leaves the item open.
    return next < info->unLockStage * interval;
}

void UpgradeButton::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (buttonImage && sprite) buttonImage->sprite = sprite;
}

void UpgradeButton::ShowPrice(bool shown) {
    if (priceText) priceText->gameObject()->SetActive(shown);
    if (priceIcon) priceIcon->gameObject()->SetActive(shown);
}

void UpgradeButton::StoreUnlock(bool announced) const {
    SecurePrefs& prefs = SecurePrefs::Default();
    std::string flag = key + kUnlockSuffix;
    // Written only when it changes, not on every wallet change.
    if (prefs.HasKey(flag) && prefs.GetBool(flag, false) == announced) return;
    prefs.SetBool(flag, announced);
    prefs.Save();
}

// Later checks override earlier ones: affordability sets a first result, the maximum replaces it,
// and the lock has the last word. `value` has to be the price of the step from the current
// `upgradeNum`.
void UpgradeButton::_ChangeButtonState(float value) {
    if (!info) return;
    bool locked = IsLocked();
    GoldMgr* wallet = GoldMgr::Instance();
    // A cash item is bought through the store, whatever the wallet holds (but never while locked).
    if (priceMode == PriceMode::CASH && upgradeNum == 0 && !locked) {
        interactable = true;
        SetSprite(buyButton);
        ShowPrice(true);
        if (unlockObj) unlockObj->SetActive(false);
        return;
    }
    // Without a wallet the balance stays 0 and only a free step remains interactable.
    float balance = 0.f;
    if (wallet && priceMode == PriceMode::DIAMOND) balance = static_cast<float>(wallet->Diamond());
    if (wallet && priceMode == PriceMode::COIN) balance = static_cast<float>(wallet->Gold());
    if (balance < value) {
        interactable = false;
        SetSprite(disableButton);
    } else {
        interactable = true;
        SetSprite(upgradeNum > 0 ? upgradeButton : buyButton);
    }
    // A maxUpgradeNumber of -1 means no upper level.
    if (info->maxUpgradeNumber != -1 && upgradeNum >= info->maxUpgradeNumber) {
        isMax = true;
        SetSprite(disableButton);
        if (priceText) priceText->text = "MAX";
        if (priceIcon) priceIcon->gameObject()->SetActive(false);
        interactable = false;
    }
    if (locked) {
        // Clearing the flag while locked makes the item count as unannounced once it opens.
        StoreUnlock(false);
        interactable = false;
        SetSprite(disableButton);
        if (unlockObj) unlockObj->SetActive(true);
        ShowPrice(false);
        if (unlockText) {
            WorldMgr* worlds = WorldMgr::Instance();
            unlockText->text =
                worlds ? worlds->GetUnLockWorld(info->unLockStage * worlds->worldInterval).worldName : "";
        }
        return;
    }
    // Leaving here keeps the flag as it is, so a refresh after the tutorial can still announce the
    // item.
    if (Tutorial::IsTutorialFirst()) return;
    SecurePrefs& prefs = SecurePrefs::Default();
    // Until the pop-up stores the flag, each refresh that gets this far offers the item again;
    // AddUnlockInfo drops the repeats.
    if (info->unLockStage != -1 && !prefs.GetBool(key + kUnlockSuffix, false)) {
        // The pop-up stores the announcement once it has shown the item; without one there is nothing
        // to show, so it is stored now.
        if (UnlockPopUp_UI* popUp = UnlockPopUp_UI::Instance())
            popUp->AddUnlockInfo(info);
        else
            StoreUnlock(true);
    }
    // Brings back what the lock had hidden. At the maximum this is skipped, because the currency
    // icon must stay hidden beside "MAX".
    if (!isMax) {
        if (priceText) priceText->gameObject()->SetActive(true);
        if (priceIcon) priceIcon->gameObject()->SetActive(true);
        if (unlockObj) unlockObj->SetActive(false);
    }
}

void UpgradeButton::OnClick() {
    if (!interactable) {
        DOShakePosition(transform(), kShake.duration, kShake.strength, kShake.vibrato, kShake.randomness,
                        false, true);
        ShooterAudioMgr::Instance()->Play("Error", 1.f);
        return;
    }
    ShooterAudioMgr::Instance()->Play("Click", 1.f);
    // Taken before Upgrade raises the level, so the player pays for the step being bought and not
    // for the one after it.
    float price = CaculatePrice(upgradeNum);
    GoldMgr* wallet = GoldMgr::Instance();
    if (priceMode == PriceMode::DIAMOND) {
        // The balance is checked again at the moment of payment, since `interactable` only
        // reflects the last refresh. When it falls short, the click ends with nothing charged and
        // no level gained.
        if (!wallet || price > static_cast<float>(wallet->Diamond())) return;
        wallet->DecreaseDiamond(static_cast<int>(price));
    } else if (priceMode == PriceMode::COIN) {
        if (!wallet || price > static_cast<float>(wallet->Gold())) return;
        wallet->DecreaseGold(static_cast<int>(price));
    }
    if (effect) {
        Ref<GameObject> shown = effect->gameObject();
        shown->SetActive(true);
        // The callback holds its own Ref and tests it, because the object may be destroyed before
        // the animation ends.
        effect->Play(0, [shown] {
            if (shown) shown->SetActive(false);
        });
    }
    // Neither payment branch above applies to cash, and returning here leaves the level unchanged
    // until the store calls Upgrade.
    if (priceMode == PriceMode::CASH && upgradeNum == 0) {
        if (cashPurchase.Count() == 0)
            Log::Info("UpgradeButton: no store sells " + key + " here; nothing is granted");
        else
            cashPurchase.Raise();
        return;
    }
    Upgrade();
}

void UpgradeButton::OnPointerUp() {
    // A button that is not interactable keeps its disabled sprite on release.
    if (interactable) SetSprite(upgradeNum > 0 ? upgradeButton : buyButton);
}
