// ShopItem: one tile of the shop screen for one shop entry (`fileName`): the three gold boxes paid with
// diamonds and the three diamond boxes paid with real money.
//
// SetShopItem(), from Start (and on a later activation while still unfilled): finds the entry in the
// catalogue; a DIAMOND tile shows the gold the box gives at the current stage (GoldMgr.GetShopGold) and its
// price, a CASH tile its value and its price followed by "$". While active a DIAMOND tile's button follows
// the wallet: interactable exactly when the diamonds reach the price with its fraction dropped. A tile whose
// entry is missing stays blank and its button off (logged). PlayOpening() plays the box's opening on the
// tile: `particle` shown (again from its start), `anim` shown and its group 0 played, hidden at its end.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/ShopInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

class SpriteChangeAnim;

class ShopItem : public Component {
  public:
    std::string fileName;
    Ref<UI::Button> button;
    Ref<UI::Text> valueText;
    Ref<UI::Text> priceText;
    Ref<SpriteChangeAnim> anim;
    Ref<GameObject> particle;
    std::shared_ptr<ShopInfo> shopInfo;
    PriceMode priceMode = PriceMode::COIN;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetShopItem();
    void SetButtonState();
    void PlayOpening();

  private:
    void FollowWallet();
    bool started_ = false;
    Connection money_;
};
