// EndlessItems: the part of "Main" that authors what the endless spawner drops besides planes and hazards:
// the item table (recovery, shield, booster, knock-back, bomb; the caught ones pop in), the diamond the
// spawner brings every 15 to 25 s (a bonus planet caught by the player's planet), the ability source with
// its pickup, and the ring shown round the player's planet while a slow plane slows it.
//
// BuildEndlessSpawner calls it once the spawner and the planet mover exist.
#pragma once

#include "engine/core/Resources.h"

class SpawnMgr_Infinity;

namespace Scenes {

void BuildEndlessItems(SpawnMgr_Infinity* spawner);

// The templates, for tests that drop them by hand.
Template EndlessKnockBackItem();
Template EndlessKnockBackWave();
Template EndlessBomb();
Template EndlessDiamond();
Template EndlessAbilityPickup();

}  // namespace Scenes
