// RandomCenterEnemy: the behaviour of a RandomCenter planet: when created it makes one of its candidate
// pieces, drawn uniformly, the planet's only core. Main thread only.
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
