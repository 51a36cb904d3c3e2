// EndlessPrefabs: the templates of the endless mode, built on the numbered stages' planes.
//   "Prefabs/Endless/Warning"                         the warning marker before a squad or a boss
//   "Prefabs/Endless/Boss"                            the endless boss: a stage boss planet that homes in
//   "Prefabs/Endless/Recovery_Infinity", "Shield_Infinity", "Booster_Infinity"
//                                                     the item pickups of the endless item table
//   "Prefabs/Endless/DefaultPlane_Slow", "StraightPlane_Slow", "ZMovingPlane_Slow"
//                                                     the slow variants: slower, and they slow the
//                                                     player's planet when they touch it
#pragma once

#include "engine/core/Resources.h"

namespace Prefabs {

Template EndlessWarning();
Template EndlessBoss();
Template RecoveryPickup();
Template ShieldPickup();
Template BoosterPickup();
Template DefaultPlaneSlow();
Template StraightPlaneSlow();
Template ZMovingPlaneSlow();
void RegisterEndlessPrefabs();

}  // namespace Prefabs
