#include "world/RandomCenterEnemy.h"

// Placeholder definitions; filled in with their behaviour.
void RandomCenterEnemy::Awake() {}
void RandomCenterEnemy::SelectCenter() {}
