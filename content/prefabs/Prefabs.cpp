#include "content/prefabs/Prefabs.h"

#include "content/prefabs/DirectFireShooters.h"

namespace Prefabs {

void Register() {
    RegisterEffects();
    RegisterShooters();
    RegisterPlanets();
    RegisterEnemies();
    RegisterRewardPlanets();
    RegisterDirectFireShooters();
}

}  // namespace Prefabs
