#include "world/EnemyPlanet.h"

// Placeholder definitions; filled in with their behaviour.
void EnemyPlanet::DecreaseSolidity(float) {}
void EnemyPlanet::IncreaseSolidity(float) {}
