// EquipmentSetting: one weighted entry of a world's enemy loadouts, and EnemyEquipmentInfoes, the loadout
// it names: up to four shooter file names, one per mount category ("Prefabs/Shooters/" + name; empty for
// none). The spawner draws one entry per ordinary enemy planet by weight and copies `coolTime` (seconds
// between volleys) into the planet. Plain data from data/Stages/Worlds.json.
#pragma once

#include <string>

struct EnemyEquipmentInfoes {
    std::string mainShooter;
    std::string sideShooter;
    std::string sideBottomShooter;
    std::string bottomShooter;
};

struct EquipmentSetting {
    float weight = 0.f;
    float coolTime = 0.f;
    EnemyEquipmentInfoes equipmentsInfo;
};
