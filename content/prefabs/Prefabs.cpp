#include "content/prefabs/Prefabs.h"

namespace Prefabs {

void Register() {
    RegisterEffects();
    RegisterShooters();
    RegisterPlanets();
    RegisterEnemies();
    RegisterRewardPlanets();
    RegisterAbilityPrefabs();
}

}  // namespace Prefabs
