// AbilityPanel: the part of "Main" that lays out the in-run ability pick: the card panel over the play
// field (four cards, the prompt, the light and sparkle of the picked card, the reshuffle offer, the close
// tap), the play HUD's row of held abilities and the spare life's heart, the defence ring and the shield of
// the player's planet, and the catalogue the cards are dealt from when no hangar has built one. BuildMain
// calls it once the stage spine, the player's planet, the play HUD and the lobby exist, before the stage
// dialogs are raised over it.
#pragma once

namespace Scenes {

void BuildAbilityPanel();

}  // namespace Scenes
