// MissileSlot3: a shop slot holding one shop entry (`shopInfo`) and its BuyButton3. Fill(entry) binds the
// entry and marks the button filled, so that it starts to act. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/ShopInfo.h"
#include "engine/core/Component.h"

class BuyButton3;

class MissileSlot3 : public Component {
  public:
    std::shared_ptr<ShopInfo> shopInfo;
    Ref<BuyButton3> buyButton;

    void Fill(std::shared_ptr<ShopInfo> entry);
};
