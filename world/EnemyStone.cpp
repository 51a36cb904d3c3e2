#include "world/EnemyStone.h"

// Placeholder definitions; filled in with their behaviour.
void EnemyStone::FixedUpdate() {}
void EnemyStone::Move() {}
float EnemyStone::GetMissileAngle(Vector2, Vector2) {
    return 0.f;
}
void EnemyStone::OutOfScreen() {}
