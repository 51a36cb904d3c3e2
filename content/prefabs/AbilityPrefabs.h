// AbilityPrefabs: the templates of what in-run abilities release, the boss plane and the satellites:
//   "Prefabs/Abilities/SideMissile", "DeathNovaMissile"   the released missiles of those abilities
//   "Prefabs/Abilities/Pet_1", "Pet_2", "Pet_3"           the pets (root view, body with controller)
//   "Prefabs/Abilities/PetMissile"                        the pets' missile
//   "Prefabs/Abilities/MyPlane"                           the ally plane
//   "Prefabs/Missiles/SplitMissile", "CircleSplitMissile", "ChildMissile"  the splitting kinds
//   "Prefabs/Enemies/BoseAirplane"                        the neutral boss plane
//   "Prefabs/Satellites/Satellite", "SatelliteShield"     the satellites a satellite mount places
// The getters give the same templates to the builders that hold them as fields.
#pragma once

#include "engine/core/Resources.h"

namespace Prefabs {

Template SideMissilePref();
Template DeathNovaMissilePref();
Template PetPref(int number);  // 1, 2 or 3
Template PetMissilePref();
Template MyPlanePref();
Template SplitMissilePref();
Template CircleSplitMissilePref();
Template ChildMissilePref();
Template BoseAirplanePref();
Template SatellitePref(bool shield);

}  // namespace Prefabs
