/*
 * Sets up a purchase and settles it when confirmed. SetBuyPanel stores the mode, the price and the
 * callback that ConfirmButtonClicked later uses, so it has to run before the player confirms. It
 * does not show the panel itself; that is left to the caller, while both buttons hide it.
 */
#include "lobby/shop/BuyPanel_UI.h"

#include <cmath>

#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/shop/Roulette.h"

void BuyPanel_UI::SetBuyPanel(PriceMode mode, float cost, std::shared_ptr<Sprite> itemSprite,
                              std::function<void()> then) {
    priceMode = mode;
    price = cost;
    result = std::move(then);
    if (itemImage) itemImage->sprite = std::move(itemSprite);
    if (priceText) priceText->text = "x" + FormatNumber(cost);
    // Checked once here: a later change of balance does not refresh the button, but the wallet
    // decides again on confirm.
    if (confirmButton) confirmButton->interactable = CanItBuy(mode, cost);
    if (iconImage)
        iconImage->sprite = mode == PriceMode::CASH      ? cashIconSprite
                            : mode == PriceMode::DIAMOND ? diamondIconSprite
                                                         : coinIconSprite;
}

bool BuyPanel_UI::CanItBuy(PriceMode mode, float cost) {
    GoldMgr* wallet = GoldMgr::Instance();
    if (!wallet) return false;
    // A cost of 120.8 needs 120, the same whole amount ConfirmButtonClicked charges.
    const int whole = static_cast<int>(std::trunc(cost));
    if (mode == PriceMode::DIAMOND) return wallet->Diamond() >= whole;
    if (mode == PriceMode::COIN) return wallet->Gold() >= whole;
    return false;
}

void BuyPanel_UI::ConfirmButtonClicked() {
    GoldMgr* wallet = GoldMgr::Instance();
    const int whole = static_cast<int>(std::trunc(price));
    if (priceMode == PriceMode::CASH) {
        Log::Info("Not Implement");
    } else if (wallet) {
        // Modes other than CASH and DIAMOND are charged in gold.
        bool paid =
            priceMode == PriceMode::DIAMOND ? wallet->DecreaseDiamond(whole) : wallet->DecreaseGold(whole);
        // A copy: the result may set the panel up again.
        std::function<void()> then = result;
        if (paid && then) then();
    }
    gameObject()->SetActive(false);
}

void BuyPanel_UI::CancleButtonClicked() {
    // Nothing is charged, and result stays stored until the next SetBuyPanel.
    gameObject()->SetActive(false);
}
