// ShopShelves: the shop's second page in "Main", opened by the ITEMS button of the shop panel: a row of
// the passive items, each with its count and a buy button paid from the wallet; the three skins sold for
// money (their level goes up through the hangar's slot when the store confirms); the VIP package and the
// dragon, shown sold out once owned. BuildShopScreen calls it once the shop's PayMgr exists.
#pragma once

namespace Scenes {

void BuildShopShelves();

}  // namespace Scenes
