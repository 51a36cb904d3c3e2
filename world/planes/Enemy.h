// Enemy: the base of the pooled enemy planes and stones, tagged "Enemy". It flies at the player's target
// piece (EnemyMgr::targetDestructible), digs a hole and dies when it reaches the player's planet, destroys
// an ally plane it touches, and dies at once when a weapon hits it (Hit), leaving an ally plane behind when
// the MyPlane ability is held. Variants override Move (and the physics step for stones).
//
// A plane lives between a pop and its return to `pool`: Destroy() (with sound and particle) or Init()
// (silent). Both clear DieEvent and restore moveSpeed. Hit is virtual so tests can stand in for a plane.
// Every speed passes through GetAbilitySpeed in each physics step, so the SlowEnemyPlane ability also
// slows planes already in flight; SlowSpeed divides the current speed (a ratio that is not positive is
// logged and ignored), RecoverSpeed gives back the authored one. Without a target a plane flies on along
// its nose. In the numbered stages a new life starts with a 0.3 s window (noDamage) in which the plane
// digs no hole and spares ally planes.
// Units: world units, degrees, seconds of scaled time. Main thread only.
#pragma once

#include <array>
#include <functional>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CircleCollider2D;
class Collider2D;
class Destructible;
class Rigidbody2D;

class Enemy : public Component {
  public:
    static constexpr float kNoDamageTime = 0.3f;
    static constexpr const char* kDieSound = "EnemyDie";

    std::function<void()> DieEvent;
    Ref<GameObject> slowEffect;
    float explosionRange = 0.3f;
    float moveSpeed = 2.f;
    float originMoveSpeed = 2.f;
    float rotateSpeed = 90.f;
    Ref<Rigidbody2D> r2d;
    Ref<CircleCollider2D> c2d;
    Ref<ObjectPool> pool;
    Ref<ObjectPool> pool2;
    Ref<ObjectPool> particlePool;
    bool noDamage = false;
    bool isHit = false;

    // --- Virtual operations, in slot order -----------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    virtual void Move();

    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

    virtual void Hit();
    void Destroy();
    void DestroyEffect();
    void Init();
    void SetPool(ObjectPool* pool, ObjectPool* pool2, ObjectPool* particlePool);
    void SlowSpeed(float ratio);
    void SetSpeedToZero() { moveSpeed = 0.f; }
    void RecoverSpeed() { moveSpeed = originMoveSpeed; }
    float GetAbilitySpeed(float speed);
    static bool IsMyPlane();
    static bool IsOutOfScreen(Transform* transform);
    std::array<Vector2, 3> GetEnemyLeftCenterRight() const;
    void DestructibleCollision(Destructible* piece);

  protected:
    // The unit vector from the plane to EnemyMgr's target piece; zero without a target.
    Vector2 DirectionToTarget() const;
    Routine NoDamage();
    ScopedConnection clearConnection_;
};
