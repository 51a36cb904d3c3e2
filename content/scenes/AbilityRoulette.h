// AbilityRoulette: the part of "Main" that lays out the lobby's ability roulette: the ABILITY button under
// the hangar's, and the board it opens over the lobby (the grid of the catalogue's abilities, the spin
// button with its diamond and video faces, the description bubble, the blocker of a running spin, CLOSE).
// The button goes with the other lobby furniture when play starts. BuildMain calls it once the hangar and
// the lobby panels exist, before the shop's panel is laid over the lobby.
#pragma once

namespace Scenes {

void BuildAbilityRoulette();

}  // namespace Scenes
