// GemBoxes: the part of "Main" that lays out the gem boxes: the HUD counter of the boxes collected (left
// of the field, across from the passive items' toggle) and the prize panel with its prize table. BuildMain
// calls it once the play HUD, the passive panel and the hangar exist, before the stage dialogs are raised.
#pragma once

namespace Scenes {

void BuildGemBoxes();

}  // namespace Scenes
