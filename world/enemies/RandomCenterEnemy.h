// RandomCenterEnemy: the behaviour of a RandomCenter planet, on its root object. When the planet wakes
// (its first activation) SelectCenter makes one of the `centers` candidates, drawn uniformly, the only
// core: it alone has isCenter set and enemyPlanet->centerPlanet lists it alone. The core then stays.
// Candidates that are gone are ignored; with none left nothing changes (logged). Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class Destructible;
class EnemyPlanet;

class RandomCenterEnemy : public Component {
  public:
    std::vector<Ref<Destructible>> centers;
    Ref<EnemyPlanet> enemyPlanet;

    void Awake() override;
    void SelectCenter();
};
