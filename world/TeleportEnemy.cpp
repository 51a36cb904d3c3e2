#include "world/TeleportEnemy.h"

// Placeholder definitions; filled in with their behaviour.
void TeleportEnemy::Start() {}
void TeleportEnemy::OnDestroy() {}
Routine TeleportEnemy::Teleport() {
    co_return;
}
Vector2 TeleportEnemy::GetEmptyPos() {
    return Vector2{0.f, 0.f};
}
