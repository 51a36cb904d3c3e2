/*
 * Turns an ability into the text its catalogue record is matched by, using a table indexed by the
 * enumerator's value.
 */
#include "weapons/abilities/AbilityFileName.h"

#include <array>

std::string_view AbilityFileNameText(AbilityFileName ability) {
    // The order must follow the enumerators: index 19 is "ExtraLife", index 23 "Shooter_Num5". A
    // new ability needs its name at its own index and a larger array size. The spelling counts
    // too, since these names are compared with fileName as text: changing "DeffencePlanet" here
    // alone would stop it from matching.
    static constexpr std::array<std::string_view, 25> kNames{"IncreaseMissileSize",
                                                             "DeathNovaMissile",
                                                             "SideMissile",
                                                             "FirstMissileBonus",
                                                             "SecondMissileBonus",
                                                             "ThirdMissileBonus",
                                                             "ForthMissileBonus",
                                                             "MyPlane",
                                                             "DeffencePlanet",
                                                             "IncreaseSolidity",
                                                             "Critical",
                                                             "PenetratingShot",
                                                             "FastTurnTime",
                                                             "FastReloadTime",
                                                             "IncreaseGold",
                                                             "IncreaseDiamond",
                                                             "IncreaseRecovery",
                                                             "IncreaseSpawnRecovery",
                                                             "SlowEnemyPlane",
                                                             "ExtraLife",
                                                             "Pet_1",
                                                             "Pet_2",
                                                             "Pet_3",
                                                             "Shooter_Num5",
                                                             "Shooter_Num6"};
    // The unsigned cast turns a negative value into a huge index, so one upper bound test covers
    // both ends: 25 and -1 both give an empty view.
    auto i = static_cast<size_t>(ability);
    return i < kNames.size() ? kNames[i] : std::string_view();
}
