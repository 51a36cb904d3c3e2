/*
 * A repeating routine picks the target and the physics step steers, with `targetTr` as the link
 * between them, so steering can follow a choice up to one search interval old. The speeds are
 * copied once in Awake and put back at activation and at the finish, so that a slowdown in one
 * flight does not carry over into the next use of the pooled object. The flight clock runs in the
 * physics step and ends the flight through InitMissile.
 */
#include "weapons/missiles/HomingMissile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

void HomingMissile::Awake() {
    Missile::Awake();
    originSpeed = speed;
    originRotateSpeed = rotateSpeed;
}

void HomingMissile::OnEnable() {
    Missile::OnEnable();
    spendTime = 0.f;
    targetTr = nullptr;
    InitSpeed();
    if (!missilePool || !shooter) return;
    availableHoming = true;
    StartRoutine(TargetRoutine());
}

Routine HomingMissile::TargetRoutine() {
    co_await WaitForSeconds(kFirstSearchWait);
    for (;;) {
        SearchTarget();
        co_await WaitForSeconds(targetDetectTimeInterval);
    }
}

void HomingMissile::SearchTarget() {
    Vector3 p = transform()->position();
    Vector2 c{p.x, p.y};
    if (c2d) {
        Vector3 b = c2d->bounds().center;
        c = {b.x, b.y};
    }
    Collider2D* nearest = nullptr;
    float best = 0.f;
    for (Collider2D* other : Physics2D::OverlapCircleAll(c, targetDetectRange)) {
        const std::string& tag = other->gameObject()->tag;
        if (tag != DestructibleTargetTagName() && tag != TargetTagName()) continue;
        Vector3 q = other->transform()->position();
        float d = (Vector2{q.x, q.y} - c).magnitude();
        if (!nearest || d < best) {
            nearest = other;
            best = d;
        }
    }
    if (!nearest) return;
    if (nearest->gameObject()->tag == TargetTagName()) {
        targetTr = nearest->transform();
    } else if (auto* piece = nearest->GetComponent<Destructible>(); piece && piece->center) {
        targetTr = piece->center;
    } else if (auto* planet = nearest->GetComponent<Planet>(); planet && planet->centerTr) {
        targetTr = planet->centerTr;
    } else {
        targetTr = nearest->transform();
    }
}

void HomingMissile::FixedUpdate() {
    if (!IsFlying()) return;
    spendTime += Time::fixedDeltaTime();
    if (spendTime > alliveTime) {
        InitMissile();
        return;
    }
    if (!targetTr || !targetTr->gameObject()->activeInHierarchy() || !rigidbody2D) {
        Missile::FixedUpdate();
        return;
    }
    // Once homing is cut off, a live target leaves the body with the velocity and spin it already
    // has.
    if (!availableHoming) return;
    Vector3 t = targetTr->position();
    Vector2 d = (Vector2{t.x, t.y} - rigidbody2D->position()).normalized();
    Vector2 up = transform()->up();
    // With the nose at (0, 1) and the target towards (1, 0), crossZ is 1 and the turn is
    // -rotateSpeed, clockwise; a target straight behind gives 0 and so no turn.
    float crossZ = d.x * up.y - d.y * up.x;
    rigidbody2D->angularVelocity = -rotateSpeed * crossZ;
    rigidbody2D->velocity = up * speed;
}

void HomingMissile::InitMissile() {
    InitSpeed();
    spendTime = 0.f;
    targetTr = nullptr;
    Missile::InitMissile();
}

void HomingMissile::SetSpeed(float ratio) {
    // Scaling works on the current values, so two calls with 0.5 leave a quarter of the speed
    // until InitSpeed.
    speed *= ratio;
    rotateSpeed *= ratio;
    if (ratio == 0.f) availableHoming = false;
}

void HomingMissile::InitSpeed() {
    speed = originSpeed;
    rotateSpeed = originRotateSpeed;
}
