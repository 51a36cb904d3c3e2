// StageWorld: the game's world record (named apart from the engine's object world): a run of
// `WorldMgr.worldInterval` stages that share a name (shown in the stage labels and the
// hangar's unlock notes), the camera's background colour, the weighted enemy loadouts and the enemy planet
// templates (resource paths) the spawner picks from. Plain data from data/Stages/Worlds.json; a loaded
// world always has at least one loadout with a positive weight.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue/EquipmentSetting.h"
#include "engine/core/Math.h"

struct StageWorld {
    std::string worldName;
    Color worldColor = Color::black();
    std::vector<EquipmentSetting> equipmentSettings;
    std::vector<std::string> worldPlanetList;
};
