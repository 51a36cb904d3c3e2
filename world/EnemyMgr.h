// EnemyMgr: the spawner of the numbered stages (one per "Main" scene, found through Singleton<EnemyMgr>).
// SpawnEnemyPlanet lays out the current wave's initial planets; the stage flow calls it after each wave
// clear, once the stage's wave cursor has moved on.
//
// Only that call is declared so far (it places nothing); the grid, the relay planets and the timed spawns
// join this class later. It is virtual so that tests can stand in for the spawner.
#pragma once

#include "core/Singleton.h"

class EnemyMgr : public Singleton<EnemyMgr> {
  public:
    virtual void SpawnEnemyPlanet();
};
