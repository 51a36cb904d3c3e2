/*
 * Fills a shop tile from its catalogue entry and keeps its button in step with the wallet.
 * SetShopItem sets shopInfo and priceMode, which SetButtonState reads, so it has to run first.
 * Wallet changes rerun just SetButtonState; a disabled tile does not listen, which is why OnEnable
 * works the state out again.
 */
#include "lobby/shop/ShopItem.h"

#include <cmath>

#include "core/anim/SpriteChangeAnim.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/shop/Roulette.h"

void ShopItem::Start() {
    started_ = true;
    // A tile woken with the lobby may wake before the wallet: it follows the wallet from here on.
    FollowWallet();
    SetShopItem();
    SetButtonState();
}

void ShopItem::OnEnable() {
    // The catalogue is built while the lobby wakes: a tile is filled from its Start on.
    if (started_ && !shopInfo) SetShopItem();
    FollowWallet();
    SetButtonState();
}

void ShopItem::FollowWallet() {
    // Start and OnEnable both come here, so this check prevents a second subscription; without a
    // wallet the next call tries again.
    if (money_.connected()) return;
    if (GoldMgr* wallet = GoldMgr::Instance())
        money_ = Listen(wallet->ChangeMoneyEvent, [this] { SetButtonState(); });
}

void ShopItem::OnDisable() {
    money_.Disconnect();
}

void ShopItem::SetShopItem() {
    shopInfo = nullptr;
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && hub->database)
        for (const auto& entry : hub->database->shopList)
            if (entry && entry->fileName == fileName) {
                // The first entry with the file name wins if there are duplicates.
                shopInfo = entry;
                break;
            }
    if (!shopInfo) {
        Log::Error("Shop tile \"" + fileName + "\" has no catalogue entry; it stays blank");
        if (button) button->interactable = false;
        return;
    }
    priceMode = shopInfo->priceMode;
    GoldMgr* wallet = GoldMgr::Instance();
    if (priceMode == PriceMode::DIAMOND) {
        if (valueText && wallet) valueText->text = std::to_string(wallet->GetShopGold(*shopInfo));
        if (priceText) priceText->text = FormatNumber(shopInfo->price);
    } else if (priceMode == PriceMode::CASH) {
        if (valueText) valueText->text = std::to_string(shopInfo->value);
        if (priceText) priceText->text = FormatNumber(shopInfo->price) + "$";
    }
}

void ShopItem::SetButtonState() {
    // A CASH tile returns here, leaving its button as it was.
    if (!shopInfo || priceMode != PriceMode::DIAMOND || !button) return;
    GoldMgr* wallet = GoldMgr::Instance();
    // A price of 9.9 is met by 9 diamonds; without a wallet the button goes off.
    button->interactable = wallet && wallet->Diamond() >= static_cast<int>(std::trunc(shopInfo->price));
}

void ShopItem::PlayOpening() {
    if (particle) {
        // Switching off first matters when the particle is already active, since activating it
        // again would change nothing.
        particle->SetActive(false);
        particle->SetActive(true);
    }
    if (anim) anim->PlayShown(0);
}
