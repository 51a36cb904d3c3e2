#include "world/planes/MyPlane.h"

#include "engine/core/GameObject.h"

void MyPlane::Hit() {}

void MyPlane::SlowSpeed(float) {}

void MyPlane::RecoverSpeed() {}

void MyPlane::Destroy() {
    if (myPool) myPool->Push(gameObject());
    gameObject()->SetActive(false);
}

void MyPlane::SetPool(ObjectPool* own, ObjectPool* enemy, ObjectPool* particle) {
    myPool = own;
    enemyPool = enemy;
    particlePool = particle;
}
