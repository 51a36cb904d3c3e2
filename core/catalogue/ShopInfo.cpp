/*
 * Builds one shop product record and derives its icon path from the product's id.
 */
#include "core/catalogue/ShopInfo.h"

#include <utility>

// imagePath reads the fileName member, not the moved-from parameter, so fileName must stay
// declared ahead of imagePath.
ShopInfo::ShopInfo(std::string fileName_, float price_, int value_, std::string description_,
                   PriceMode priceMode_, MerchandiseType merchandiseType_)
    : fileName(std::move(fileName_)),
      price(price_),
      description(std::move(description_)),
      merchandiseType(merchandiseType_),
      priceMode(priceMode_),
      imagePath("Sprites/Icon/Shop/" + fileName),
      value(value_) {}
