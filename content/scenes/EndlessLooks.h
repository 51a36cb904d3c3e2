// EndlessLooks: the look switches of the field of "Main", so that the lobby's endless mode changes how the
// field looks and a return to the stages changes it back:
// - the star field moves to the middle of the taller endless framing (ObjectPositionCtrl_Infinity);
// - a violet nebula hangs behind the endless field only (ObjectActiveStateCtrl_Infinity);
// - the lobby's spinning light turns violet (ObjectImageCtrl_Infinity);
// - what only a stage uses (its name, its planet progress, the passive items) hides while the endless mode
//   is on (ObjectActiveStateCtrl_Infinity).
// BuildMain calls it after the field's backdrop.
#pragma once

namespace Scenes {

void BuildEndlessLooks();

}  // namespace Scenes
