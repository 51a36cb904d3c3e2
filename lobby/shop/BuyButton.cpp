/*
 * Decides whether a buy button can be pressed and carries out the purchase when it is. The base
 * class subscribes to the wallet in OnEnable and calls the virtual ChangeButtonState, which each
 * button answers by finding its entry and passing it to _ChangeButtonState. That step also records
 * buyMode, which OnPointerClick later uses to choose the currency, so the state has to be
 * evaluated before a tap. Payment is taken from GoldMgr, or goes through PayMgr for cash.
 * MissileSlot3::Fill, defined here as well, switches a BuyButton3 on.
 */
#include "lobby/shop/BuyButton.h"

#include <cmath>
#include <string>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/catalogue/ShooterInfo.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/hangar/MissileSlot3.h"
#include "lobby/shop/PayMgr.h"

namespace {
int Whole(float price) {
    // Drops the fraction toward zero: 99.9 becomes 99.
    return static_cast<int>(std::trunc(price));
}
}  // namespace

// --- Shared
// --------------------------------------------------------------------------------------------------

void BuyButtonBase::OnEnable() {
    // The subscription brings only later changes, so the current balance is evaluated first.
    ChangeButtonState();
    money_.Disconnect();  // one subscription however often the button shows
    if (GoldMgr* wallet = GoldMgr::Instance())
        money_ = Listen(wallet->ChangeMoneyEvent, [this] { ChangeButtonState(); });
}

void BuyButtonBase::SetEnabled(bool enabled) {
    interactable = enabled;
    if (buttonImage) buttonImage->sprite = enabled ? defaultButton : disableButton;
}

void BuyButtonBase::Refuse() {
    DOShakePosition(transform(), kShakeTime, kShakeStrength, 50, 90.f, false, true);
    ShooterAudioMgr::Instance()->Play("Error", 1.f);
}

void BuyButtonBase::PlayEffect() {
    if (buyButtoneffect) buyButtoneffect->PlayShown(0);
}

void BuyButtonBase::OnPointerUp(UI::PointerEventData&) {
    // A disabled button keeps the sprite SetEnabled gave it.
    if (interactable && buttonImage) buttonImage->sprite = defaultButton;
}

// --- BuyButton
// -----------------------------------------------------------------------------------------------

void MissileSlot3::Fill(std::shared_ptr<ShopInfo> entry) {
    shopInfo = std::move(entry);
    if (buyButton) {
        // Set first, because BuyButton3::ChangeButtonState does nothing without it. An empty entry
        // clears it, which leaves the last look in place but makes taps do nothing.
        buyButton->isInit = shopInfo != nullptr;
        buyButton->ChangeButtonState();
    }
}

void BuyButton::OnEnable() {
    BuyButtonBase::OnEnable();
    const ShooterInfo* item = missileSlot2 ? missileSlot2->missileInfo.get() : nullptr;
    // Read each time the button is enabled, so a slot that has been given another item shows that
    // item's own count.
    number = item ? SecurePrefs::Default().GetInt(item->fileName + "Button", 0) : 0;
    ShowNumber();
}

void BuyButton::ShowNumber() {
    if (numberText) numberText->text = number == 0 ? "" : std::to_string(number);
}

void BuyButton::ChangeButtonState() {
    if (missileSlot2 && missileSlot2->missileInfo) _ChangeButtonState(*missileSlot2->missileInfo);
}

void BuyButton::_ChangeButtonState(const ShooterInfo& shooterInfo) {
    buyMode = shooterInfo.price.buyMode;
    GoldMgr* wallet = GoldMgr::Instance();
    if (isbuy || buyMode == PriceMode::CASH || !wallet) {
        SetEnabled(false);
        return;
    }
    const bool diamonds = buyMode == PriceMode::DIAMOND;
    // Whole is used here and again when charging, so the two agree: a price of 50.9 is offered
    // from 50 diamonds and costs 50.
    const int price = Whole(diamonds ? shooterInfo.price.upgradePrice : shooterInfo.price.buyPrice);
    SetEnabled((diamonds ? wallet->Diamond() : wallet->Gold()) >= price);
}

void BuyButton::OnPointerClick(UI::PointerEventData&) {
    if (!interactable) {
        Refuse();
        return;
    }
    const ShooterInfo* item = missileSlot2 ? missileSlot2->missileInfo.get() : nullptr;
    GoldMgr* wallet = GoldMgr::Instance();
    if (!item || !wallet) return;
    // interactable is a public field, so cash is turned away here too and not only by the disabled
    // state.
    if (buyMode == PriceMode::CASH) {
        Log::Warning("BuyButton: \"" + item->fileName + "\" has a cash price and no store product; not sold");
        return;
    }
    const bool paid = buyMode == PriceMode::DIAMOND ? wallet->DecreaseDiamond(Whole(item->price.upgradePrice))
                                                    : wallet->DecreaseGold(Whole(item->price.buyPrice));
    // The count rises only after the wallet has accepted, so a refusal changes neither the number
    // nor the stored value.
    if (!paid) return;
    PlayEffect();
    ++number;
    ShowNumber();
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt(item->fileName + "Button", number);
    prefs.Save();
}

// --- BuyButton3
// ----------------------------------------------------------------------------------------------

void BuyButton3::ChangeButtonState() {
    if (isInit && mSlot3 && mSlot3->shopInfo) _ChangeButtonState(*mSlot3->shopInfo);
}

void BuyButton3::_ChangeButtonState(const ShopInfo& shopInfo) {
    buyMode = shopInfo.priceMode;
    // A COIN entry matches neither branch and keeps the button's current state.
    if (buyMode == PriceMode::CASH) {
        SetEnabled(true);
    } else if (buyMode == PriceMode::DIAMOND) {
        GoldMgr* wallet = GoldMgr::Instance();
        SetEnabled(wallet && shopInfo.price <= static_cast<float>(wallet->Diamond()));
    }
}

void BuyButton3::OnPointerClick(UI::PointerEventData&) {
    if (!isInit) return;
    if (!interactable) {
        Refuse();
        return;
    }
    const ShopInfo* entry = mSlot3 ? mSlot3->shopInfo.get() : nullptr;
    GoldMgr* wallet = GoldMgr::Instance();
    if (!entry || !wallet) return;
    PlayEffect();
    if (buyMode == PriceMode::CASH) {
        PayMgr* shop = PayMgr::Instance();
        // -1 marks an entry that is not for diamonds; the check below also catches a negative
        // index from the name lookup.
        const int product =
            entry->merchandiseType == MerchandiseType::Diamond ? DiamondBoxProductIndex(entry->fileName) : -1;
        if (product < 0) {
            Log::Warning("BuyButton3: \"" + entry->fileName + "\" has no store product; nothing is given");
            return;
        }
        if (shop) shop->BuyProduct(product);
    } else if (buyMode == PriceMode::DIAMOND) {
        // The price is taken before the goods are added: starting from 100 diamonds, a price of 30
        // and a value of 50 leave 120.
        if (!wallet->DecreaseDiamond(Whole(entry->price))) return;
        if (entry->merchandiseType == MerchandiseType::Diamond)
            wallet->IncreaseDiamond(entry->value);
        else if (entry->merchandiseType == MerchandiseType::Gold)
            wallet->IncreaseGold(wallet->GetShopGold(*entry));
    }
}
