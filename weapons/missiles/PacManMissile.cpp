/*
 * Flies a homing missile with two parallel routines, one re-aiming it and one ending it after a
 * set time, while contacts with planes use up its bites. OnEnable starts both only when the
 * missile has a pool and a shooter. MissileCollision sets `isBiting` and BiteWait clears it, which
 * blocks further bites in between. InitMissile clears the bite state before the base ending runs.
 */
#include "weapons/missiles/PacManMissile.h"

#include "core/anim/ParticleCreater.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/planes/Enemy.h"

void PacManMissile::OnEnable() {
    Missile::OnEnable();
    isBiting = false;
    if (!missilePool || !shooter) return;
    // Refilled at each launch, because InitMissile leaves it at 0.
    currentBiteNum = biteNum;
    StartRoutine(Steer());
    StartRoutine(Lifetime());
}

Routine PacManMissile::Steer() {
    // The launch force is applied after activation: the first heading is the muzzle's.
    co_await NextFrame();
    if (rigidbody2D) rigidbody2D->velocity = transform()->up() * speed;
    for (;;) {
        // The wait stands at the top so that the `continue` paths below still reach it; otherwise
        // the loop would spin without yielding.
        co_await WaitForSeconds(kSteerInterval);
        if (!rigidbody2D) continue;
        GameObject* target = FindNearestEnemy();
        if (!target) {
            rigidbody2D->velocity = transform()->up() * speed;
            continue;
        }
        Vector3 t = target->transform()->position();
        Vector2 v = Vector2{t.x, t.y} - rigidbody2D->position();
        // A target 2 away gives half the offset times `speed`; one 0.3 away leaves the velocity
        // alone, as so short an offset would swing the heading about.
        if (v.magnitude() >= kHoldDistance) rigidbody2D->velocity = v.normalized() * speed;
    }
}

Routine PacManMissile::Lifetime() {
    co_await WaitForSeconds(destroyTime);
    InitMissile();
}

GameObject* PacManMissile::FindNearestEnemy() const {
    Vector3 p3 = transform()->position();
    Vector2 p{p3.x, p3.y};
    GameObject* plane = nullptr;
    GameObject* piece = nullptr;
    float bestPlane = 0.f, bestPiece = 0.f;
    // Planes and pieces are ranked separately, so a plane at distance 3 wins over a piece at 1. On
    // a tie the one found first stays.
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, detectRange)) {
        GameObject* go = c->gameObject();
        Vector3 q = go->transform()->position();
        float d = (Vector2{q.x, q.y} - p).magnitude();
        if (go->tag == TargetTagName()) {
            if (!plane || d < bestPlane) plane = go, bestPlane = d;
        } else if (go->tag == DestructibleTargetTagName()) {
            if (!piece || d < bestPiece) piece = go, bestPiece = d;
        }
    }
    return plane ? plane : piece;
}

void PacManMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || !enemy->CompareTag(TargetTagName()) || !IsFlying() || isBiting) return;
    isBiting = true;
    --currentBiteNum;
    // With biteNum 3 the count goes 2, 1, 0, so the third bite is the last.
    const bool last = currentBiteNum <= 0;
    Ref<Enemy> plane = enemy;
    // The last bite finishes the missile first; the bite itself still lands.
    if (last) InitMissile();
    if (particleCreater) particleCreater->StartParticle();
    // The nova is spawned before Hit, while the plane's transform is still there to start from.
    if (plane) SpawnDeathNovaMissile_Ability(plane->transform(), shooter.get());
    if (plane) plane->Hit();
    // After the last bite no wait is needed, as InitMissile has already cleared `isBiting`. The
    // active test covers a missile that was switched off during the bite.
    if (!last && gameObject()->activeInHierarchy()) StartRoutine(BiteWait());
}

Routine PacManMissile::BiteWait() {
    co_await WaitForSeconds(biteTime);
    isBiting = false;
}

void PacManMissile::InitMissile() {
    isBiting = false;
    currentBiteNum = 0;
    Missile::InitMissile();
}
