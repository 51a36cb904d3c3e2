// HangarScreens: the hangar as the player sees it in "Main", at the 1080 × 1920 canvas: the hangar sheet
// (category tabs MAIN, SIDE, S-BOTTOM, BOTTOM, SKINS down its left edge, each showing a scrolling list of
// item cards with icon, name, level, stats, the equip toggle and the buy/upgrade button), the lobby's
// HANGAR button that opens it, the sheet's COLLECTION screen (the catalogue's items as cards, a card's
// details in the collection's info panel), the endless mode's four loadout buttons around the player's
// planet and the unlock pop-up.
//
// BuildHangarSheet() lays out the sheet (hidden) and hands its lists and card template to the hangar
// builder; BuildHangar calls it before the slots are made. RaiseHangarScreens() puts the sheet over the
// lobby furniture and adds the button, the selector and the pop-up's panel; BuildMain calls it after
// BuildLobbyPanels.
#pragma once

#include "engine/core/Resources.h"

class MissileInventory;

namespace Scenes {

// The card of one shooter or skin (MissileSlot with its toggle, level button, stats).
Template HangarCard();
void BuildHangarSheet(MissileInventory* inventory);
void RaiseHangarScreens();

}  // namespace Scenes
