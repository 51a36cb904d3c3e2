// RotateCenterEnemy: the behaviour of a RotationCenter planet: its core moves every 4 to 7 s between the
// candidate pieces still in play; a hit on a dark candidate shuts it off for good ("_OriginColor" to dark
// grey). Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class Destructible;
class EnemyPlanet;

class RotateCenterEnemy : public Component {
  public:
    std::vector<Ref<Destructible>> centers;
    Ref<EnemyPlanet> enemyPlanet;
    Ref<Destructible> selectedCenter;

    void Awake() override;
    void Start() override;

    void HitCenter(Destructible* piece);
    Routine ChangeCenter();
};
