// ShopInfo: a shop product of the catalogue. `value` is what it gives (gold or diamonds); `price` is in the
// currency of `priceMode` (CASH is real money). Shared like every catalogue record (see ShooterInfo.h).
#pragma once

#include <string>

#include "core/catalogue/Price.h"

enum class MerchandiseType { Diamond = 0, Gold = 1, Shooter = 2, Plant = 3, Moon = 4 };

struct ShopInfo {
    std::string fileName;
    float price = 0.f;
    std::string description;
    MerchandiseType merchandiseType = MerchandiseType::Diamond;
    PriceMode priceMode = PriceMode::COIN;
    std::string imagePath;  // "Sprites/Icon/Shop/" + fileName
    int value = 0;

    ShopInfo(std::string fileName, float price, int value, std::string description, PriceMode priceMode,
             MerchandiseType merchandiseType);
};
