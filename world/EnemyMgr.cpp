#include "world/EnemyMgr.h"

void EnemyMgr::SpawnEnemyPlanet() {}
