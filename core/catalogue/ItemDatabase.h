// ItemDatabase: the loaded catalogue of the scene (one scene component, set in the scene). The lists are
// empty until BuildDatabase_Shooter, which the hangar calls when it builds its slots; each parse replaces
// them. Records are shared with every user (see ShooterInfo.h). Packages are not kept here: the package
// window asks JsonParser::GetPackageInfo itself.
//
// Needs a JsonParser in the scene; without one the lists are left as they were and an error is logged.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "core/catalogue/ShopInfo.h"
#include "engine/core/Component.h"

class ItemDatabase : public Component {
  public:
    std::vector<std::shared_ptr<ShooterInfo>> mainShooter;
    std::vector<std::shared_ptr<ShooterInfo>> sideShooter;
    std::vector<std::shared_ptr<ShooterInfo>> sideBottomShooter;
    std::vector<std::shared_ptr<ShooterInfo>> bottomShooter;
    std::vector<std::shared_ptr<ShooterInfo>> skinList;
    std::vector<std::shared_ptr<ShooterInfo>> passiveList;
    std::vector<std::shared_ptr<ShopInfo>> shopList;
    std::vector<std::shared_ptr<PlantInfo>> plantList;
    std::vector<std::shared_ptr<AbilityInfo>> abilityList;

    void BuildDatabase_Shooter();
};
