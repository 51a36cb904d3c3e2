/*
 * Builds one ability record from parsed values; level and upgradeSelectNum are not passed in and
 * start at 0.
 */
#include "core/catalogue/AbilityInfo.h"

#include <utility>

// The icon path reads the member fileName, as the parameter has been moved from by then; this
// works because fileName is declared before iconPath. Note that upgradeProbability comes before
// probability here.
AbilityInfo::AbilityInfo(std::string fileName_, std::string name_, std::string description_,
                         int maxUpgradeNum_, int tier_, bool infinityMode_, bool isLock_, float defaultValue_,
                         float upgradeValue_, float upgradeProbability_, float probability_, Price price_)
    : fileName(std::move(fileName_)),
      name(std::move(name_)),
      description(std::move(description_)),
      iconPath("Sprites/Icon/Ability/" + fileName),
      price(price_),
      defaultValue(defaultValue_),
      upgradeValue(upgradeValue_),
      probability(probability_),
      upgradeProbability(upgradeProbability_),
      maxUpgradeNum(maxUpgradeNum_),
      isLock(isLock_),
      tier(tier_),
      infinityMode(infinityMode_) {}
