// TryOut: the hangar's try-out range in "Main": the scene's PreviewMgr gets the player's planet (its aim
// and stage loadout), the reload display, the holder of the try-out's pools, the training planet (a small
// rock with one turret of its own) and where it stands, straight above the player's planet, where the
// shots of a launcher held upright come down; the lobby's back button of the try-out ends it. BuildMain
// calls it after BuildLobbyPanels.
#pragma once

namespace Scenes {

void BuildTryOut();

}  // namespace Scenes
