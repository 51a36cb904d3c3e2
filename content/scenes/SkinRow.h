// The skins of "Main": the lobby's skin row (the player's planet and the relay planets behind it) and the
// relay strip of play. Built after the player's planet and the play HUD, before the spawner wires the
// skin effects (which find the strip).
#pragma once

namespace Scenes {
void BuildSkinRow();
}
