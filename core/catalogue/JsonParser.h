// JsonParser: reads the game-data catalogue (one scene component, found through Singleton<JsonParser>).
//
// Every Get* loads the text resource "Json/" + name (data/Json/<name>.json) and returns one record per
// member of its top-level object, in file order; the member's name is the record's file name (a package's
// name). Numbers become floats by rounding, ints by truncation towards zero, flags by (int) != 0; plant and
// ability prices keep only their whole part.
//
// Bad data never crashes: a missing resource, malformed JSON or a top level that is not an object yields an
// empty list; a record with a missing member, a member of the wrong type, a number out of range, an unknown
// enumeration name or fewer "ContentsNumber" than "FileNames" is skipped. Each fault is one error line
// naming the resource, the record and the member.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/PackageInfo.h"
#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "core/catalogue/ShopInfo.h"
#include "core/framework/Singleton.h"

class JsonParser : public Singleton<JsonParser> {
  public:
    std::string text;  // the last resource text read
    std::string path;

    std::vector<std::shared_ptr<ShooterInfo>> GetShooterInfo(const std::string& category, int categoryNumber,
                                                             const std::string& jsonTextName);
    std::vector<std::shared_ptr<ShopInfo>> GetShopInfo(const std::string& jsonTextName);
    std::vector<std::shared_ptr<PlantInfo>> GetPlantInfo(const std::string& jsonTextName);
    std::vector<std::shared_ptr<AbilityInfo>> GetAbilityInfo(const std::string& jsonTextName);
    std::vector<std::shared_ptr<PackageInfo>> GetPackageInfo(const std::string& jsonTextName);
};
