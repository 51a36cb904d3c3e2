// MyPlane: the player's ally plane, tagged "Ally", that a destroyed enemy plane leaves behind while the
// MyPlane ability is held. It hunts the nearest enemy planet piece within `detectRange` (searching every
// `detectIntervalTime`; without a find it keeps steering at its last target), crashes into it digging a
// hole of GetExplosionRange() in every planet piece in reach (the player's too), and destroys enemy planes
// it touches. In its first 0.5 s (noDamage) it digs nothing and spares planes, though a crash still ends
// it. It ends once, with its sound and particle, at the first of: a crash, Hit() (an enemy weapon), 15 s,
// the end of play.
//
// SetPool gives it its own pool, the enemy pool and the death-particle pool of the plane it came from.
// Units: world units, degrees, seconds of scaled time. Main thread only.
#pragma once

#include <array>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CircleCollider2D;
class Collider2D;
class Destructible;
class Rigidbody2D;

class MyPlane : public Component {
  public:
    static constexpr float kNoDamageTime = 0.5f;
    static constexpr float kLifeTime = 15.f;
    static constexpr const char* kDieSound = "EnemyDie";

    float detectRange = 6.f;
    float detectIntervalTime = 0.3f;
    float moveSpeed = 2.f;
    float originMoveSpeed = 2.f;
    float rotateSpeed = 180.f;
    float explosionRange = 0.4f;
    Ref<Rigidbody2D> r2d;
    Ref<CircleCollider2D> c2d;
    Vector3 targetPos{};
    Ref<ObjectPool> pool;
    Ref<ObjectPool> pool2;
    Ref<ObjectPool> particlePool;
    bool noDamage = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

    virtual void Hit();
    virtual void Destroy();
    void DestroyEffect();
    void SetPool(ObjectPool* own, ObjectPool* enemy, ObjectPool* particle);
    void SlowSpeed(float ratio);
    void RecoverSpeed() { moveSpeed = originMoveSpeed; }
    // The crash hole's radius: explosionRange scaled by the MyPlane ability's value, or explosionRange
    // itself when the ability is not held. A plane digs with the radius it had when it was launched.
    float GetExplosionRange() const;
    std::array<Vector2, 3> GetEnemyLeftCenterRight() const;
    void DestructibleCollision(Destructible* piece);

  private:
    Routine Search();
    Routine NoDamage();
    Routine LifeTime();

    bool alive_ = false;
    float holeRange_ = 0.f;
    ScopedConnection clearConnection_;
};
