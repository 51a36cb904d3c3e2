// AbilityFileName: the 25 in-run abilities. An enumerator's name is the ability's file name in the
// catalogue (AbilityInfo::fileName); lookups compare that name as text.
#pragma once

#include <string_view>

enum class AbilityFileName {
    IncreaseMissileSize = 0,
    DeathNovaMissile = 1,
    SideMissile = 2,
    FirstMissileBonus = 3,
    SecondMissileBonus = 4,
    ThirdMissileBonus = 5,
    ForthMissileBonus = 6,
    MyPlane = 7,
    DeffencePlanet = 8,
    IncreaseSolidity = 9,
    Critical = 10,
    PenetratingShot = 11,
    FastTurnTime = 12,
    FastReloadTime = 13,
    IncreaseGold = 14,
    IncreaseDiamond = 15,
    IncreaseRecovery = 16,
    IncreaseSpawnRecovery = 17,
    SlowEnemyPlane = 18,
    ExtraLife = 19,
    Pet_1 = 20,
    Pet_2 = 21,
    Pet_3 = 22,
    Shooter_Num5 = 23,
    Shooter_Num6 = 24,
};

// The enumerator's name ("ExtraLife"), or "" for a value outside the enumeration.
std::string_view AbilityFileNameText(AbilityFileName ability);
