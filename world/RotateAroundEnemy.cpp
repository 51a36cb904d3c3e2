#include "world/RotateAroundEnemy.h"

// Placeholder definitions; filled in with their behaviour.
void RotateAroundEnemy::Start() {}
Routine RotateAroundEnemy::RotateAxis() {
    co_return;
}
