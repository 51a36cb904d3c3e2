// PlayerPlanet: the part of "Main" that authors the player's planet: the root "MyPlanet" (Planet, and the
// aim's list of mounted shooters), the outer skin piece "Skin" (its death rules and hit feedback), the core
// piece "Core" and the first loadout "Shooters_1" of seven mounts with its ShooterEquipmentMgr, plus the
// red hit panel over the screen. BuildMain calls it after the stage spine, whose equipment hub, skin
// holder, passive items and skin relay it is wired to when they exist.
#pragma once

namespace Scenes {

void BuildPlayerPlanet();

}  // namespace Scenes
