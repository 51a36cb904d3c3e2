// EnemyTurrets: the turret ring of an enemy planet template. Build() makes `round` under the planet's
// root (what the planet's aim turns) with `sets` EnemyEquipment turret sets of seven enemy mounts each
// on the planet's rim, and lists the sets in the planet's `equipments`. The ring starts with its main
// mounts facing down, toward the player's planet, so the first volley needs only a short turn. The sets
// are turned apart by even shares of the 40° between two mounts, so their mounts interleave on the rim
// and a change of set costs the ring a short turn too. A boss's sets carry their own loadouts (one per set,
// the last repeated); the spawner draws the others' from the world. Units: world units, degrees.
#pragma once

#include <vector>

#include "core/catalogue/EquipmentSetting.h"

class EnemyPlanet;
class GameObject;

namespace EnemyTurrets {

struct RingSpec {
    float radius = 0.7f;  // from the planet's centre to the mounts' feet
    int sets = 1;
    std::vector<EnemyEquipmentInfoes> loadouts;
};

void Build(GameObject& root, EnemyPlanet& planet, const RingSpec& spec);

}  // namespace EnemyTurrets
