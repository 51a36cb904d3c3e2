/*
 * Builds a package by pairing each content name with the number at its index and deriving its icon
 * path.
 */
#include "core/catalogue/PackageInfo.h"

#include <utility>

Contents::Contents(std::string fileName_, float num_, std::string iconPath_)
    : fileName(std::move(fileName_)), num(num_), iconPath(std::move(iconPath_)) {}

PackageInfo::PackageInfo(std::string packageName_, float price_, float value_, std::string description_,
                         int unlockWorld_, const std::vector<std::string>& fileNames,
                         const std::vector<float>& contentsNum)
    : packageName(std::move(packageName_)),
      price(price_),
      description(std::move(description_)),
      unlockWorld(unlockWorld_),
      value(value_) {
    // The names set the count. For "A" and "B" with the single number 5, the contents are A with 5
    // and B with 0; numbers beyond the last name are dropped.
    for (size_t i = 0; i < fileNames.size(); ++i)
        contents.emplace_back(fileNames[i], i < contentsNum.size() ? contentsNum[i] : 0.f,
                              "Sprites/Icon/Package/" + fileNames[i]);
}
