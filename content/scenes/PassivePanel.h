// The passive items of play: the "ITEMS" toggle, the sliding row of the six item buttons, the in-play
// purchase panel, the player's shield and the power-up and booster notices, wired to the hub's passive
// holder and to the tutorial. Built after the play HUD and the player's planet.
#pragma once

namespace Scenes {
void BuildPassivePanel();
}
