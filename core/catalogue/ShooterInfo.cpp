/*
 * Builds shooter records in a full form for the catalogue and a short form for enemy turrets, and
 * copies them through the full one.
 */
#include "core/catalogue/ShooterInfo.h"

#include <utility>

// The image path joins the members, not the moved-from parameters, so category and fileName must
// be declared before it. Category "Skin" and file name "X" give "Sprites/Icon/Skin/X".
ShooterInfo::ShooterInfo(std::string fileName_, std::string category_, int categoryNumber_, std::string name_,
                         std::string description_, int unLockStage_, int maxUpgradeNumber_, int tier_,
                         Price price_, Info info_)
    : fileName(std::move(fileName_)),
      category(std::move(category_)),
      categoryNumber(categoryNumber_),
      name(std::move(name_)),
      description(std::move(description_)),
      unLockStage(unLockStage_),
      maxUpgradeNumber(maxUpgradeNumber_),
      tier(tier_),
      price(price_),
      info(info_),
      imagePath("Sprites/Icon/" + category + "/" + fileName) {}

// Builds no image path and takes no texts, price or tier.
ShooterInfo::ShooterInfo(std::string fileName_, std::string category_, int categoryNumber_, Info info_)
    : fileName(std::move(fileName_)),
      category(std::move(category_)),
      categoryNumber(categoryNumber_),
      info(info_) {}

// Passes on the constructor's ten values and rebuilds the image path, so even a copy of a
// short-form record gets one.
std::shared_ptr<ShooterInfo> ShooterInfo::Copy(const ShooterInfo& info) {
    return std::make_shared<ShooterInfo>(info.fileName, info.category, info.categoryNumber, info.name,
                                         info.description, info.unLockStage, info.maxUpgradeNumber, info.tier,
                                         info.price, info.info);
}
