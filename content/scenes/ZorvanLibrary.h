// ZorvanLibrary: the in-house library's template in "Main": the controller, the back-end session with
// its requesters, the tracking bridge, the game's hook that opens the consent step in the lobby, the
// consent window with its refusal window and tracking guide, and the force-update window. The back end
// comes from the environment (PLANETKEEP_BACKEND, its scheme and host, and PLANETKEEP_GAME_ID); without
// one only the hook is built, and the lobby plays as it always has. BuildMain calls it last, so that its
// windows sit over everything else.
#pragma once

namespace Scenes {

void BuildZorvanLibrary();

}  // namespace Scenes
