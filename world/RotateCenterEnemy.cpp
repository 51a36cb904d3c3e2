#include "world/RotateCenterEnemy.h"

// Placeholder definitions; filled in with their behaviour.
void RotateCenterEnemy::Awake() {}
void RotateCenterEnemy::Start() {}
void RotateCenterEnemy::HitCenter(Destructible*) {}
Routine RotateCenterEnemy::ChangeCenter() {
    co_return;
}
