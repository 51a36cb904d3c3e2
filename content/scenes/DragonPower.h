// DragonPower: the bought dragon in "Main": its manager, the dragon parked off screen with its mouths and
// shooter, and the cool-time indicators with their masks in the stage and endless HUDs.
#pragma once

namespace Scenes {

void BuildDragonPower();

}  // namespace Scenes
