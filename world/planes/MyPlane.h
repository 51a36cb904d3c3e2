// MyPlane: the player's ally plane, tagged "Ally" (it has no Enemy component). Enemy missiles call Hit()
// when they touch it; an enemy plane that touches it calls Destroy(). SetPool gives it its own pool, the
// enemy pool and the death-particle pool of the plane it came from.
//
// Only these calls are declared so far: Hit does nothing, Destroy pushes the plane to its own pool (when it
// has one) and deactivates it; the ally plane's hunt and destroy effect join this class later. They are
// virtual so that the plane (and tests) give them their effect.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class MyPlane : public Component {
  public:
    Ref<ObjectPool> myPool;
    Ref<ObjectPool> enemyPool;
    Ref<ObjectPool> particlePool;

    virtual void Hit();
    virtual void Destroy();
    // The slow field's hold on the plane's speed; no effect until the plane's hunt joins.
    virtual void SlowSpeed(float ratio);
    virtual void RecoverSpeed();
    void SetPool(ObjectPool* own, ObjectPool* enemy, ObjectPool* particle);
};
