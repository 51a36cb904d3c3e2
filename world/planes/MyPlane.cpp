/*
 * Flies a pooled plane through one life at a time. OnEnable marks it alive and starts three
 * routines: Search keeps writing targetPos, which FixedUpdate steers by on each physics step,
 * while NoDamage and LifeTime run the clocks. The trigger callbacks turn contacts into crashes
 * through DestructibleCollision. Crash, hit, timer and stage clear all end in Destroy, where
 * alive_ lets only the first through.
 */
#include "world/planes/MyPlane.h"

#include <string>

#include "core/anim/ParticleCtrl.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/planes/Enemy.h"
#include "world/planes/PlaneSteering.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"

namespace {
constexpr const char* kEnemyPieceTag = "EnemyDestructible";
constexpr const char* kEnemyPlaneTag = "Enemy";
}  // namespace

void MyPlane::Awake() {
    originMoveSpeed = moveSpeed;
    r2d = GetComponent<Rigidbody2D>();
    c2d = GetComponent<CircleCollider2D>();
}

void MyPlane::OnEnable() {
    alive_ = true;
    // The hole this life digs is fixed when it is launched.
    holeRange_ = GetExplosionRange();
    StartRoutine(Search());
    StartRoutine(NoDamage());
    StartRoutine(LifeTime());
    // Undoes any SlowSpeed left over from the previous life, since the same object is launched
    // again.
    moveSpeed = originMoveSpeed;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { Destroy(); });
}

void MyPlane::OnDisable() {
    alive_ = false;
    // Disabling stops the routines, so NoDamage may never reach its own reset.
    noDamage = false;
    clearConnection_.Disconnect();
}

Routine MyPlane::Search() {
    while (gameObject()->activeInHierarchy()) {
        for (Collider2D* c : Physics2D::OverlapCircleAll(transform()->position(), detectRange))
            if (c->CompareTag(kEnemyPieceTag)) {
                targetPos = c->transform()->position();
                break;
            }
        // An interval of zero or less searches once per frame; the loop must still wait, or it
        // would never hand control back.
        if (detectIntervalTime > 0.f)
            co_await WaitForSeconds(detectIntervalTime);
        else
            co_await NextFrame();
    }
}

Routine MyPlane::NoDamage() {
    noDamage = true;
    co_await WaitForSeconds(kNoDamageTime);
    noDamage = false;
}

Routine MyPlane::LifeTime() {
    co_await WaitForSeconds(kLifeTime);
    Destroy();
}

void MyPlane::FixedUpdate() {
    PlaneSteering::SteerAt(r2d.get(), *transform(), targetPos, rotateSpeed, moveSpeed);
}

void MyPlane::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !alive_) return;
    if (other->CompareTag(kEnemyPieceTag)) {
        DestructibleCollision(other->GetComponent<Destructible>());
    } else if (other->CompareTag(kEnemyPlaneTag) && !noDamage) {
        if (auto* plane = other->GetComponent<Enemy>()) plane->Destroy();
    }
}

// Entry can happen over pixels already dug away, so the contact is tested again while it lasts.
void MyPlane::OnTriggerStay2D(Collider2D* other) {
    if (other && alive_ && other->CompareTag(kEnemyPieceTag))
        DestructibleCollision(other->GetComponent<Destructible>());
}

float MyPlane::GetExplosionRange() const {
    std::shared_ptr<AbilityInfo> a = PlayContext::HeldAbility(AbilityFileName::MyPlane);
    if (!a) return explosionRange;
    // The ability's value is a percentage: with defaultValue 100, upgradeValue 10 and level 2, 0.4
    // becomes 0.4 * 120 / 100 = 0.48.
    return explosionRange * (a->defaultValue + a->upgradeValue * static_cast<float>(a->level)) / 100.f;
}

std::array<Vector2, 3> MyPlane::GetEnemyLeftCenterRight() const {
    return PlaneSteering::ProbePoints(*transform(), c2d.get());
}

void MyPlane::DestructibleCollision(Destructible* piece) {
    // Touching the collider is not enough: one of the three probe points must lie on a solid
    // pixel, so a plane can fly through an existing hole.
    if (!piece || !alive_ || !piece->IsNotDestroyPoints(GetEnemyLeftCenterRight())) return;
    Vector2 c = c2d ? Vector2(c2d->bounds().center) : Vector2(transform()->position());
    const float range = holeRange_;
    bool found = false;
    for (Collider2D* hit : Physics2D::OverlapCircleAll(c, range)) {
        auto* near = hit->GetComponent<Destructible>();
        if (!near) continue;
        found = true;
        if (!noDamage) near->MakeAHole(c, range);
    }
    if (found) Destroy();
}

void MyPlane::Hit() {
    Destroy();
}

void MyPlane::Destroy() {
    // A crash, a hit, the timer and the end of play may all ask in one step: it ends once.
    if (!alive_) return;
    // Cleared before the effects and the deactivation, so a nested call stops at the guard above.
    alive_ = false;
    DestroyEffect();
    if (pool) pool->Push(gameObject());
    gameObject()->SetActive(false);
}

void MyPlane::DestroyEffect() {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kDieSound, 1.f);
    PlaneSteering::DeathParticle(particlePool.get(), transform()->position());
}

void MyPlane::SetPool(ObjectPool* own, ObjectPool* enemy, ObjectPool* particle) {
    pool = own;
    pool2 = enemy;
    particlePool = particle;
}

void MyPlane::SlowSpeed(float ratio) {
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0.f)) {
        Log::Warning("MyPlane " + name() + ": slow ratio " + std::to_string(ratio) + " ignored");
        return;
    }
    // Calls compound until RecoverSpeed or the next launch: ratio 2 takes 2 to 1, then to 0.5.
    moveSpeed /= ratio;
}
