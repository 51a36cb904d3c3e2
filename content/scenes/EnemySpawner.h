// EnemySpawner: the part of "Main" that authors the stage spawner (EnemyMgr, made by the stage spine):
// its templates, the five spawn groups laid out for the default framing (the 6 × 11 grid of the enemy
// planets above the player's planet, the plane spawn points round the top and the sides, the bonus and
// power-up planets' points at the right edge, the hangar try-out's plane points), the player's piece every
// enemy aims at, the framing converter and the HUD counters the coin and diamond flights head for. It also
// gives the equipment hub what the special planets pay into: the stage loadout, the passive holder's
// repair animation and piece, and the fire skin's burst.
//
// BuildMain calls it after the stage spine, the player's planet and the play HUD, whose managers, pieces,
// framing records and counters it is wired to.
#pragma once

namespace Scenes {

void BuildEnemySpawner();

}  // namespace Scenes
