// TutorialGuide: the first-run tutorial's objects in "Main": the drag hint (a finger that shows the drag of
// a turn, over the play field), the pointing finger, the relay indicator (a tap on it ends the relay hint),
// and the tutorial's references to the lobby animation, the turn gauge and the joystick (the skin row and
// the passive panel wire the relay strip and the passive buttons). BuildMain calls it last, once every other
// part has laid its objects and the panels are raised, so the hints draw over the panels they point into. The
// hints never take a tap but the relay indicator's.
#pragma once

namespace Scenes {

void BuildTutorialGuide();

}  // namespace Scenes
