// AbilityIcons: the pictures of the in-run abilities, registered as sprites under the paths the records
// name ("Sprites/Icon/Ability/<fileName>", see AbilityInfo.h) for the card panel and the HUD row: one
// shape and a short mark per ability, tinted by what it does (missiles, shooters, the planet, the wallet,
// helpers). Register() covers every AbilityFileName; called by RegisterContent(); main thread only.
#pragma once

namespace AbilityIcons {

void Register();

}  // namespace AbilityIcons
