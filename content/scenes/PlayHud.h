// PlayHud: the part of "Main" that authors the player's turn and the play HUD: the framing records of the
// camera, the turn gauge with its my-turn and ice panels, the floating joystick, the aim and the guide
// dots, the in-stage HUD group (play progress bar, stage title, reload panel), the damage numbers and the
// endless score with its result rows. BuildMain calls it after the stage spine and the player's planet,
// whose managers, canvas and planet it is wired to.
#pragma once

namespace Scenes {

void BuildPlayHud();

}  // namespace Scenes
