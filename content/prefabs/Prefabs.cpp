/*
 * Puts the content's templates under their resource paths by running each group's registration in
 * turn, so a new group can be reached through Register() only once it has its line here.
 */
#include "content/prefabs/Prefabs.h"

#include "content/prefabs/DirectFireShooters.h"
#include "content/prefabs/EndlessObstacles.h"
#include "content/prefabs/EndlessPrefabs.h"
#include "content/prefabs/InstalledShooters.h"

namespace Prefabs {

void Register() {
    RegisterEffects();
    RegisterShooters();
    RegisterInstalledShooters();
    RegisterPlanets();
    RegisterEnemies();
    RegisterRewardPlanets();
    RegisterDirectFireShooters();
    RegisterMotionShooters();
    RegisterAbilityPrefabs();
    RegisterEndlessPrefabs();
    RegisterEndlessObstacles();
}

}  // namespace Prefabs
