// ShopScreen: the shop as the player sees it in "Main": inside the package panel the SHOP button slides in,
// a row of three gold boxes paid with diamonds, a row of three diamond boxes paid through the store, the
// package window (the offer of the moment, bought through the store), the line where the shop's messages
// show and the ITEMS button of the shop's second page (ShopShelves); over everything the panel that waits
// for the store. It makes the scene's PayMgr. BuildMain calls it after BuildLobbyPanels.
#pragma once

namespace Scenes {

void BuildShopScreen();

}  // namespace Scenes
