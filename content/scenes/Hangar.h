// Hangar: the part of "Main" that gives the player's loadout its hangar: the catalogue (JsonParser and the
// hub's ItemDatabase), the slot lists MissileInventory builds for the four loadouts, and the store of
// mounted items (EquipmentMountinMgr). BuildMain calls it after the player's planet, whose loadout it lists
// on the hub and the mode switch. Its screens are HangarScreens'.
#pragma once

namespace Scenes {

void BuildHangar();

}  // namespace Scenes
