/*
 * Runs one life of a pooled plane, from activation to its return to the pool. OnEnable resets what
 * the last life left behind, each physics step steers through Move, and contacts, weapon hits or a
 * stage clear end in Destroy. Destroy reports the death, plays sound and particle and then calls
 * Init, which hands the object back and deactivates it. Calling Init directly skips the report and
 * the effects.
 */
#include "world/planes/Enemy.h"

#include <optional>
#include <string>

#include "core/anim/ParticleCtrl.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/planes/MyPlane.h"
#include "world/planes/PlaneSteering.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"
#include "world/spawn/EnemyMgr.h"

namespace {
constexpr const char* kAllyPieceTag = "AllyDestructible";
constexpr const char* kAllyPlaneTag = "Ally";
constexpr float kScreenMargin = 0.3f;
}  // namespace

// --- Creation, activation, deactivation --------------------------------------------------------------------

void Enemy::Awake() {
    // Records the authored speed before any slowing, since later lives and RecoverSpeed restore
    // from it.
    originMoveSpeed = moveSpeed;
    r2d = GetComponent<Rigidbody2D>();
    c2d = GetComponent<CircleCollider2D>();
}

void Enemy::OnEnable() {
    // Without this reset a reused plane would ignore weapon hits, because Hit returns early once
    // the flag is set.
    isHit = false;
    // A plane put away inside its window must not carry the window into a life without one.
    noDamage = false;
    if (!InfinityModeMgr::IsInfinityMode()) StartRoutine(NoDamage());
    moveSpeed = originMoveSpeed;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { Destroy(); });
}

void Enemy::OnDisable() {
    // Keeps a plane waiting in the pool from being destroyed, with sound and particle, when the
    // stage is cleared.
    clearConnection_.Disconnect();
}

Routine Enemy::NoDamage() {
    noDamage = true;
    co_await WaitForSeconds(kNoDamageTime);
    noDamage = false;
}

// --- Flight ------------------------------------------------------------------------------------------------

void Enemy::FixedUpdate() {
    Move();
}

Vector2 Enemy::DirectionToTarget() const {
    EnemyMgr* mgr = EnemyMgr::Instance();
    Destructible* target = mgr ? mgr->targetDestructible.get() : nullptr;
    if (!target) return {};
    return (Vector2(target->transform()->position()) - Vector2(transform()->position())).normalized();
}

// The cross product is the sine of the angle between nose and target, so the turn slows as the
// plane lines up. With the nose at (0, 1) and the target at (1, 0) it is 1, giving -90 degrees per
// second, clockwise towards the target; at 30 degrees off it gives 45. No target, or one straight
// behind, gives 0 and the plane flies straight.
void Enemy::Move() {
    if (!r2d) return;
    Vector2 d = DirectionToTarget();
    Vector2 u = transform()->up();
    float cross = d.x * u.y - d.y * u.x;
    r2d->angularVelocity = -cross * GetAbilitySpeed(rotateSpeed);
    r2d->velocity = u * GetAbilitySpeed(moveSpeed);
}

// The ability value is the fraction taken away: speed 2 with 0.25 gives 1.5. The call also
// switches the slow effect on or off, so it is more than a calculation.
float Enemy::GetAbilitySpeed(float speed) {
    std::optional<float> slow = PlayContext::HeldAbilityValue(AbilityFileName::SlowEnemyPlane);
    if (slowEffect) slowEffect->SetActive(slow.has_value());
    return slow ? speed - speed * *slow : speed;
}

void Enemy::SlowSpeed(float ratio) {
    // Written as a negation so that NaN is rejected along with zero and negative values. Accepted
    // ratios compound: two calls with 2 take speed 2 to 0.5, and a ratio below 1 speeds the plane
    // up.
    if (!(ratio > 0.f)) {
        Log::Warning("Enemy " + name() + ": slow ratio " + std::to_string(ratio) + " ignored");
        return;
    }
    moveSpeed /= ratio;
}

bool Enemy::IsOutOfScreen(Transform* target) {
    Camera* camera = Camera::main();
    if (!camera || !target) return false;
    Vector3 v = camera->WorldToViewportPoint(target->position());
    return v.x > 1.f + kScreenMargin || v.y < -kScreenMargin || v.x < -kScreenMargin ||
           v.y > 1.f + kScreenMargin;
}

// --- Contacts ----------------------------------------------------------------------------------------------

void Enemy::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    // Pieces are passed on even during the noDamage window, which DestructibleCollision handles
    // itself; ally planes are spared here.
    if (other->CompareTag(kAllyPieceTag)) {
        DestructibleCollision(other->GetComponent<Destructible>());
    } else if (other->CompareTag(kAllyPlaneTag) && !noDamage) {
        if (auto* ally = other->GetComponent<MyPlane>()) ally->Destroy();
    }
}

void Enemy::OnTriggerStay2D(Collider2D* other) {
    if (other && other->CompareTag(kAllyPieceTag)) DestructibleCollision(other->GetComponent<Destructible>());
}

std::array<Vector2, 3> Enemy::GetEnemyLeftCenterRight() const {
    Vector2 c = transform()->position();
    float w = 0.f;
    if (c2d) {
        Bounds b = c2d->bounds();
        c = b.center;
        w = b.size().x;
    }
    Vector2 r = transform()->right() * (w / 2.f);
    return {c - r, c, c + r};
}

void Enemy::DestructibleCollision(Destructible* piece) {
    if (!piece) return;
    // In a preview or the first tutorial any contact with a piece ends the plane at once, with no
    // probe test and no hole.
    if (PlayContext::IsPreview() || Tutorial::IsTutorialFirst()) {
        Destroy();
        return;
    }
    std::array<Vector2, 3> probes = GetEnemyLeftCenterRight();
    if (!piece->IsNotDestroyPoints(probes)) return;
    Vector2 c = probes[1];
    bool found = false;
    for (Collider2D* hit : Physics2D::OverlapCircleAll(c, explosionRange)) {
        auto* near = hit->GetComponent<Destructible>();
        if (!near || !hit->CompareTag(kAllyPieceTag)) continue;
        // Recorded apart from the digging, so a plane arriving inside its window still dies but
        // leaves no hole. If no ally piece is in range it flies on.
        found = true;
        if (!noDamage) near->MakeAHole(c, explosionRange);
    }
    if (found) Destroy();
}

// --- Hits and death ----------------------------------------------------------------------------------------

bool Enemy::IsMyPlane() {
    return PlayContext::HeldAbility(AbilityFileName::MyPlane) != nullptr;
}

// The flag limits a life to one ally and one pet even if several weapons strike together. Both are
// spawned before Destroy, while this plane is still active at the place of the hit.
void Enemy::Hit() {
    if (isHit) return;
    isHit = true;
    AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect();
    if (IsMyPlane()) {
        if (!pool2 && registry) pool2 = registry->myPlanePool;
        // LimitedPop can return null, in which case no ally appears and the death goes on as
        // usual.
        if (GameObject* ally = pool2 ? pool2->LimitedPop() : nullptr) {
            // Position, rotation and pools are set before SetActive, so the ally's activation
            // already finds them. The pools are passed in swapped order, its own first and this
            // plane's second.
            ally->transform()->SetPosition(transform()->position());
            ally->transform()->SetRotation(transform()->rotation());
            if (auto* plane = ally->GetComponent<MyPlane>())
                plane->SetPool(pool2.get(), pool.get(), particlePool.get());
            ally->SetActive(true);
        }
    }
    if (registry && registry->isStartSpawnPet) registry->SpawnPet(transform());
    Destroy();
}

void Enemy::Destroy() {
    if (DieEvent) {
        // Taken out first so that a handler reaching this plane again finds nothing to call.
        std::function<void()> die = std::move(DieEvent);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        DieEvent = nullptr;
        die();
    }
    ShooterAudioMgr::Instance()->Play(kDieSound, 1.f);
    DestroyEffect();
    Init();
}

void Enemy::DestroyEffect() {
    PlaneSteering::DeathParticle(particlePool.get(), transform()->position());
}

// DieEvent is dropped uncalled, so a later life cannot fire an old handler. Deactivation comes
// last and leads to OnDisable, which ends the stage-clear subscription; without a pool the object
// is only deactivated.
void Enemy::Init() {
    DieEvent = nullptr;
    moveSpeed = originMoveSpeed;
    if (pool) pool->Push(gameObject());
    gameObject()->SetActive(false);
}

void Enemy::SetPool(ObjectPool* own, ObjectPool* allies, ObjectPool* particles) {
    pool = own;
    pool2 = allies;
    particlePool = particles;
}
