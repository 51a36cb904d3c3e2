// AbilityInfo: one in-run ability of the catalogue and the player's progress in it.
//
// `fileName` is the ability's name (an AbilityFileName enumerator's name). Its effect value is
// (defaultValue + upgradeValue * level) / 100, computed by each user. `level`, `isLock` and
// `upgradeSelectNum` are progress: the hangar restores them from the stored settings after every parse.
// `probability` weighs the in-run card deal, `upgradeProbability` the lobby's upgrade draws.
// Shared like every catalogue record (see ShooterInfo.h).
#pragma once

#include <string>

#include "core/catalogue/Price.h"

struct AbilityInfo {
    std::string fileName;
    std::string name;
    std::string description;
    int level = 0;
    std::string iconPath;  // "Sprites/Icon/Ability/" + fileName
    Price price;
    float defaultValue = 0.f;
    float upgradeValue = 0.f;
    float probability = 0.f;
    float upgradeProbability = 0.f;
    int maxUpgradeNum = 0;
    bool isLock = false;
    int tier = 0;
    int upgradeSelectNum = 0;
    bool infinityMode = false;

    AbilityInfo(std::string fileName, std::string name, std::string description, int maxUpgradeNum, int tier,
                bool infinityMode, bool isLock, float defaultValue, float upgradeValue,
                float upgradeProbability, float probability, Price price);
};
