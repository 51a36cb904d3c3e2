// EnemyPlanet: the fighting data of an enemy planet, on the root object of its template next to its
// behaviour component (TeleportEnemy, RandomCenterEnemy, RotateCenterEnemy, RotateAroundEnemy or none for
// a Default planet) and its EnemyAutoAim. The spawner overwrites `shootSpeed` with the chosen loadout's
// cool time and raises the pieces' solidity per stage with `increaseSolidity`. `round` is the turret ring
// the aim turns; `equipments` the turret sets (at least one per template). Main thread only.
#pragma once

#include <vector>

#include "world/planet/Planet.h"

class EnemyEquipment;

class EnemyPlanet : public Planet {
  public:
    bool isBose = false;
    float increaseSolidity = 0.f;
    float rotationSpeed = 0.f;
    float shootSpeed = 5.f;  // seconds between volleys
    Ref<Transform> round;
    std::vector<Ref<EnemyEquipment>> equipments;

    // Both multiply the solidity of every piece in `destructibles` by ratio.
    void DecreaseSolidity(float ratio);
    void IncreaseSolidity(float ratio);
};
