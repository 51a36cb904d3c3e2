// PlantInfo: a base plant of the catalogue, and PlantStat, its bonuses in hundredths (-1 none).
// PlantType says which shooters a plant's missile bonuses serve: First main, Second side, Forth side-bottom,
// Third bottom, All every shooter; Planet and Turn plants carry only the planet and turn bonuses.
// Shared like every catalogue record (see ShooterInfo.h); `fileName` names the template "Prefabs/Plants/".
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/Price.h"

enum class PlantType { First = 0, Second = 1, Third = 2, Forth = 3, All = 4, Planet = 5, Turn = 6 };

struct PlantStat {
    float planetSolidity = 0.f;
    float missileSolidity = 0.f;
    float missileCoolTime = 0.f;
    float turnCoolTime = 0.f;

    PlantStat() = default;
    PlantStat(float planet, float missile, float missileCool, float turnCool)
        : planetSolidity(planet),
          missileSolidity(missile),
          missileCoolTime(missileCool),
          turnCoolTime(turnCool) {}
};

struct PlantInfo {
    std::string fileName;
    std::string name;
    std::string description;
    PlantType type = PlantType::First;
    Price price;
    PlantStat stat;
    std::string imagePath;  // "Sprites/Icon/Plant/" + fileName

    PlantInfo(std::string fileName, std::string name, std::string description, PlantType type, Price price,
              PlantStat stat);

    static std::shared_ptr<PlantInfo> Copy(const PlantInfo& info);
};
