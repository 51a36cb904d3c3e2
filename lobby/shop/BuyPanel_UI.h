// BuyPanel_UI: the confirmation panel of a purchase paid from the wallet (the skin relay's slot unlock).
// SetBuyPanel(mode, price, sprite, result) shows the item, "x" followed by the price, the currency's icon,
// and a confirm button enabled exactly when CanItBuy: the diamonds (DIAMOND) or the gold (COIN) reach the
// price with its fraction dropped; never for CASH, which has no store product here. Confirm takes the
// price and runs `result` when the wallet accepts; a CASH confirm logs "Not Implement" and gives nothing.
// Both buttons close the panel. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "core/catalogue/Price.h"
#include "engine/core/Component.h"

class Sprite;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI

class BuyPanel_UI : public Component {
  public:
    Ref<UI::Button> confirmButton;
    Ref<UI::Text> priceText;
    Ref<UI::Image> iconImage;
    Ref<UI::Image> itemImage;
    std::shared_ptr<Sprite> coinIconSprite;
    std::shared_ptr<Sprite> diamondIconSprite;
    std::shared_ptr<Sprite> cashIconSprite;
    PriceMode priceMode = PriceMode::COIN;
    float price = 0.f;
    std::function<void()> result;

    void SetBuyPanel(PriceMode mode, float cost, std::shared_ptr<Sprite> itemSprite,
                     std::function<void()> then);
    static bool CanItBuy(PriceMode mode, float cost);
    void ConfirmButtonClicked();
    void CancleButtonClicked();
};
