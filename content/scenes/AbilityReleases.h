// The templates the ability panel releases (side and death-nova missiles, the three pets, the ally plane)
// and the two extra shooter mounts its Shooter_Num5 and Shooter_Num6 cards show on the player's planet;
// and the boss stages' neutral boss plane.
#pragma once

class AbilitySelect_UI;

namespace Scenes {

void BuildAbilityReleases(AbilitySelect_UI* panel);
// The spawner of the neutral boss plane of the boss stages.
void BuildBosePlaneSpawn();

}  // namespace Scenes
