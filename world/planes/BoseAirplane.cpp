/*
 * Flies a plane whose side changes with the missiles it takes. `state` steers everything: a
 * routine refreshes `targetPos` for the current side, FixedUpdate steers at it, and the trigger
 * handlers decide which contacts destroy, dig or count as hits. Hits go through Hit, which updates
 * `state` and `stack`, and then ChangeState, which repaints the sprite from both. Stage clear sets
 * a flag that stops the destroying and digging but not the flight or the hits.
 */
#include "world/planes/BoseAirplane.h"

#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/Missile.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planes/PlaneSteering.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

namespace {
constexpr const char* kEnemyPieceTag = "EnemyDestructible";
constexpr const char* kAllyPieceTag = "AllyDestructible";

Color Blend(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
}  // namespace

void BoseAirplane::Awake() {
    r2d = GetComponent<Rigidbody2D>();
    c2d = GetComponent<CircleCollider2D>();
}

// Each activation starts a fresh neutral life. `stack` is zeroed before ChangeState because the
// tint is computed from it, and the clear flag is lowered before listening again.
void BoseAirplane::OnEnable() {
    if (r2d) {
        r2d->velocity = Vector2(transform()->up()) * kNeutralSpeed;
        r2d->angularVelocity = kNeutralTurn;
    }
    StartRoutine(FindEnemyPlanet());
    stack = 0;
    state = BoseAirplaneState::Neutrality;
    ChangeState(state);
    playOver_ = false;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { playOver_ = true; });
}

void BoseAirplane::OnDisable() {
    clearConnection_.Disconnect();
}

// An ally scans by physics query at intervals, while the other states copy the manager's target
// every frame, so a plane turned enemy usually has a target at once. When nothing is found
// `targetPos` keeps its last value. An interval of zero or less falls through to NextFrame, so
// every pass of the loop waits somewhere.
Routine BoseAirplane::FindEnemyPlanet() {
    while (gameObject()->activeInHierarchy()) {
        if (state == BoseAirplaneState::Ally) {
            // The first tagged collider in the query's order is taken; no distances are compared
            // here.
            for (Collider2D* c : Physics2D::OverlapCircleAll(transform()->position(), detectRange))
                if (c->CompareTag(kEnemyPieceTag)) {
                    targetPos = c->transform()->position();
                    break;
                }
            if (detectIntervalTime > 0.f) {
                co_await WaitForSeconds(detectIntervalTime);
                continue;
            }
        } else {
            EnemyMgr* mgr = EnemyMgr::Instance();
            if (Destructible* target = mgr ? mgr->targetDestructible.get() : nullptr) {
                Vector3 p = target->transform()->position();
                targetPos = {p.x, p.y, 0.f};
            }
        }
        co_await NextFrame();
    }
}

void BoseAirplane::FixedUpdate() {
    if (!r2d) return;
    if (state == BoseAirplaneState::Neutrality) {
        // Velocity is set again each step because the nose keeps turning. At 1 unit and 100
        // degrees (about 1.75 radians) per second the circle has a radius of about 0.57 units.
        r2d->velocity = Vector2(transform()->up()) * kNeutralSpeed;
        r2d->angularVelocity = kNeutralTurn;
        return;
    }
    PlaneSteering::SteerAt(r2d.get(), *transform(), targetPos, rotateSpeed, moveSpeed);
}

// Planes are tested first, then planet pieces, then missiles, and one contact takes one branch.
// Missiles of the plane's own side match no branch and are left alone.
void BoseAirplane::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    auto* missile = other->GetComponent<Missile>();
    // A missile already finishing (it met something else in this step) counts for nothing.
    if (missile && !missile->IsFlying()) missile = nullptr;
    switch (state) {
        case BoseAirplaneState::Ally:
            if (auto* plane = other->GetComponent<Enemy>()) {
                if (!playOver_) plane->Destroy();
            } else if (other->CompareTag(kEnemyPieceTag)) {
                DestructibleCollision(other->GetComponent<Destructible>());
            } else if (missile && missile->isEnemy) {
                missile->InitMissile();
                Hit(true);
            }
            break;
        case BoseAirplaneState::Enemy:
            if (auto* ally = other->GetComponent<MyPlane>()) {
                if (!playOver_) ally->Destroy();
            } else if (other->CompareTag(kAllyPieceTag)) {
                DestructibleCollision(other->GetComponent<Destructible>());
            } else if (missile && !missile->isEnemy) {
                missile->InitMissile();
                Hit(false);
            }
            break;
        case BoseAirplaneState::Neutrality:
            if (missile) {
                // The side is read before InitMissile, so the result does not depend on what that
                // call leaves in the missile.
                bool byEnemy = missile->isEnemy;
                missile->InitMissile();
                Hit(byEnemy);
            }
            break;
    }
}

// Tries again for as long as the contact lasts, since an entry whose probe test failed would
// otherwise never dig.
void BoseAirplane::OnTriggerStay2D(Collider2D* other) {
    if (!other) return;
    if ((state == BoseAirplaneState::Enemy && other->CompareTag(kAllyPieceTag)) ||
        (state == BoseAirplaneState::Ally && other->CompareTag(kEnemyPieceTag)))
        DestructibleCollision(other->GetComponent<Destructible>());
}

// With maxStack 2, an enemy missile turns a neutral plane enemy with stack 0; the first opposing
// hit makes stack 1, and the second returns it to neutral with stack 0. `isEnemy` matters only
// when neutral, so callers must filter out missiles of the plane's own side beforehand.
void BoseAirplane::Hit(bool isEnemy) {
    if (state == BoseAirplaneState::Neutrality) {
        state = isEnemy ? BoseAirplaneState::Enemy : BoseAirplaneState::Ally;
    } else if (++stack >= maxStack) {
        stack = 0;
        state = BoseAirplaneState::Neutrality;
    }
    ChangeState(state);
}

// The side's colour weakens with hits: an ally with 1 of 2 hits has t = 0.5 and becomes (0.5, 1,
// 0.5). A maxStack of zero or less gives full colour instead of dividing by zero.
Color BoseAirplane::Tint(BoseAirplaneState s) const {
    float t = maxStack > 0 ? static_cast<float>(maxStack - stack) / static_cast<float>(maxStack) : 1.f;
    switch (s) {
        case BoseAirplaneState::Ally:
            return Blend(Color::white(), Color(0.f, 1.f, 0.f, 1.f), t);
        case BoseAirplaneState::Enemy:
            return Blend(Color::white(), Color(1.f, 0.f, 0.f, 1.f), t);
        case BoseAirplaneState::Neutrality:
            break;
    }
    return Color::white();
}

// Repaints even when the state is unchanged, because a hit may have altered only `stack`; set
// `stack` before calling.
void BoseAirplane::ChangeState(BoseAirplaneState newState) {
    state = newState;
    if (sr) sr->material()->SetColor(Tint(newState));
}

std::array<Vector2, 3> BoseAirplane::GetEnemyLeftCenterRight() const {
    return PlaneSteering::ProbePoints(*transform(), c2d.get());
}

// The touched piece only decides whether to dig. The hole is then offered to every Destructible
// within explosionRange, centred on the collider, or on the transform without one.
void BoseAirplane::DestructibleCollision(Destructible* piece) {
    if (playOver_ || !piece || !piece->IsNotDestroyPoints(GetEnemyLeftCenterRight())) return;
    Vector2 c = c2d ? Vector2(c2d->bounds().center) : Vector2(transform()->position());
    for (Collider2D* hit : Physics2D::OverlapCircleAll(c, explosionRange))
        if (auto* near = hit->GetComponent<Destructible>()) near->MakeAHole(c, explosionRange);
}
