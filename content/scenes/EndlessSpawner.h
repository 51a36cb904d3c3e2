// EndlessSpawner: the part of "Main" that authors the endless spawner (SpawnMgr_Infinity): its level
// table, its templates and its five point groups laid out for the endless framing (camera size 7 at the
// origin, the player's planet near the bottom), the obstacle table and the player's shield.
//
// BuildMain calls it after the stage spawner and the player's planet.
#pragma once

namespace Scenes {

void BuildEndlessSpawner();

}  // namespace Scenes
