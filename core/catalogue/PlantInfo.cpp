/*
 * Builds plant records and duplicates them through the same constructor.
 */
#include "core/catalogue/PlantInfo.h"

#include <utility>

// imagePath is declared after fileName and so reads the filled member, not the moved-from
// parameter.
PlantInfo::PlantInfo(std::string fileName_, std::string name_, std::string description_, PlantType type_,
                     Price price_, PlantStat stat_)
    : fileName(std::move(fileName_)),
      name(std::move(name_)),
      description(std::move(description_)),
      type(type_),
      price(price_),
      stat(stat_),
      imagePath("Sprites/Icon/Plant/" + fileName) {}

// The copy is a separate record, so later changes to either do not reach the other; its image path
// is built anew.
std::shared_ptr<PlantInfo> PlantInfo::Copy(const PlantInfo& info) {
    return std::make_shared<PlantInfo>(info.fileName, info.name, info.description, info.type, info.price,
                                       info.stat);
}
