/*
 * Gives the enemy operations neutral results: the void methods have no effect, the two tests
 * answer false and a speed passes through unchanged.
 */
#include "world/Enemy.h"

// Placeholder definitions; filled in with their behaviour.
void Enemy::Awake() {}
void Enemy::OnEnable() {}
void Enemy::FixedUpdate() {}
void Enemy::Move() {}
void Enemy::OnDisable() {}
void Enemy::OnTriggerEnter2D(Collider2D*) {}
void Enemy::OnTriggerStay2D(Collider2D*) {}
void Enemy::Hit() {}
void Enemy::Destroy() {}
void Enemy::DestroyEffect() {}
void Enemy::Init() {}
void Enemy::SetPool(ObjectPool*, ObjectPool*, ObjectPool*) {}
void Enemy::SlowSpeed(float) {}
float Enemy::GetAbilitySpeed(float speed) {
    // The argument comes back as it is, so 3 stays 3.
    return speed;
}
bool Enemy::IsMyPlane() {
    return false;
}
bool Enemy::IsOutOfScreen(Transform*) {
    return false;
}
std::array<Vector2, 3> Enemy::GetEnemyLeftCenterRight() const {
    return {};
}
void Enemy::DestructibleCollision(Destructible*) {}
Routine Enemy::NoDamage() {
    // Makes this a coroutine that ends without waiting.
    co_return;
}
