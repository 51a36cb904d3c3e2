// EquipmentSetting: one weighted entry of a world's enemy loadouts, and EnemyEquipmentInfoes, the loadout
// it names: up to four shooter file names, one per mount category ("Prefabs/Shooters/" + name; empty for
// none). The spawner draws one entry per ordinary enemy planet by weight and copies `coolTime` (seconds
// between volleys) into the planet. Plain data from data/Stages/Worlds.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"

struct EnemyEquipmentInfoes {
    std::string mainShooter;
    std::string sideShooter;
    std::string sideBottomShooter;
    std::string bottomShooter;

    // A catalogue entry for a set category (file name = the template's name, category "Shooter", the
    // category number 0 main, 1 side, 2 side-bottom, 3 bottom, every stat 1); null for an empty one.
    std::shared_ptr<ShooterInfo> GetMainShooterInfo() const;
    std::shared_ptr<ShooterInfo> GetSideShooterInfo() const;
    std::shared_ptr<ShooterInfo> GetSideBottomShooterInfo() const;
    std::shared_ptr<ShooterInfo> GetBottomShooterInfo() const;
    // The present entries, in the order main, side, side-bottom, bottom.
    std::vector<std::shared_ptr<ShooterInfo>> GetShooterInfoes() const;
};

struct EquipmentSetting {
    float weight = 0.f;
    float coolTime = 0.f;
    EnemyEquipmentInfoes equipmentsInfo;
};
