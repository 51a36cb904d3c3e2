#include "content/prefabs/Prefabs.h"

#include "content/prefabs/InstalledShooters.h"

namespace Prefabs {

void Register() {
    RegisterEffects();
    RegisterShooters();
    RegisterInstalledShooters();
    RegisterPlanets();
    RegisterEnemies();
    RegisterRewardPlanets();
}

}  // namespace Prefabs
