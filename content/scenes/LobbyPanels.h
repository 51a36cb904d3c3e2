// LobbyPanels: the part of "Main" that authors the lobby furniture the panel animation moves (settings
// column, play button group with the stage and endless starts, lobby progress bar, endless-mode and
// ranking buttons, shop button and package panel, the endless reload panel, the try-out's back button, the
// lobby back button) and wires Animation_UI to them and to the play HUD. BuildMain calls it after
// BuildPlayHud.
#pragma once

namespace Scenes {

void BuildLobbyPanels();

}  // namespace Scenes
