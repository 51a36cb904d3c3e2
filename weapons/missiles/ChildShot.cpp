/*
 * Takes an object from the pool and copies the carrier's shot fields onto its Missile, leaving
 * placement and activation to the caller.
 */
#include "weapons/missiles/ChildShot.h"

#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"

namespace ChildShot {

Missile* Pop(const Missile& carrier, ObjectPool* pool) {
    if (!pool) return nullptr;
    GameObject* go = pool->Pop();
    Missile* child = go ? go->GetComponent<Missile>() : nullptr;
    if (!child) return nullptr;
    child->isEnemy = carrier.isEnemy;
    child->shooter = carrier.shooter;
    child->isBonusMissile = carrier.isBonusMissile;
    child->bonuseMissileValue = carrier.bonuseMissileValue;
    child->getPowerUpItem = carrier.getPowerUpItem;
    // Must be set before activation: several missiles skip their OnEnable setup while missilePool
    // is null.
    child->missilePool = pool;
    return child;
}

}  // namespace ChildShot
