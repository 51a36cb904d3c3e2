/*
 * Drives one pet life from activation to its return to the pool. OnEnable clears the death flag
 * and starts two routines, one firing volleys and one timing the lifetime; VolleyDirections,
 * overridden per pet kind, decides where Fire sends its missiles. The timer, the stage's clear
 * event and enemy contacts all end in Destroy, and isDestroyStart, set there, lets one death run
 * and stops further volleys and touches.
 */
#include "weapons/abilities/PetCtrl.h"

#include <string>

#include "core/framework/MyExtension.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/Pet.h"
#include "weapons/base/Missile.h"
#include "weapons/missiles/PetMissile.h"
#include "world/planes/Enemy.h"

namespace {
constexpr const char* kEnemyPieceTag = "EnemyDestructible";
constexpr const char* kEnemyPlaneTag = "Enemy";
}  // namespace

void PetCtrl::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (PoolMgr* pools = PoolMgr::Instance())
        missilePool = pools->CreatePool("PetMissile" + missilePref.name, missilePref, MissilePoolSize());
    // Read once, at the first activation, so the ability has to be held by then; later lives reuse
    // the record.
    if (AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect())
        abilityInfo = registry->GetAbilityInfo(Ability());
}

void PetCtrl::OnEnable() {
    Prepare();
    isDestroyStart = false;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { Destroy(); });
    StartRoutine(Shooting());
    StartRoutine(DelayDestroy());
}

void PetCtrl::OnDisable() {
    // A pet back in the pool must not answer the clear event; OnEnable subscribes again.
    clearConnection_.Disconnect();
}

Vector2 PetCtrl::Up() const {
    return transform()->up();
}

Routine PetCtrl::Shooting() {
    co_await NextFrame();
    while (gameObject()->activeInHierarchy()) {
        // The wait comes before the shot: with 0.8 s between volleys and 6 s of life, they fall
        // near 0.8, 1.6 and so on up to 5.6 s, seven in all.
        co_await WaitForSeconds(shootTime);
        Fire();
    }
}

void PetCtrl::Fire() {
    if (isDestroyStart) return;
    const float force = VolleyForce();
    bool fired = false;
    // Launch stands left of || so that it runs for each direction; the other order would stop the
    // burst after its first missile.
    for (Vector2 d : VolleyDirections()) fired = Launch(d, force) != nullptr || fired;
    if (fired && pet) pet->PlayAttack();
}

std::vector<Vector2> PetCtrl::VolleyDirections() {
    Vector2 at = transform()->position();
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, kSearchRadius)) {
        if (!c->CompareTag(kEnemyPlaneTag) && !c->CompareTag(kEnemyPieceTag)) continue;
        Vector2 d = (Vector2(c->transform()->position()) - at).normalized();
        // A target exactly on the pet gives no direction, so the shot follows the pet's own up
        // axis.
        if (d == Vector2::zero()) d = Up();
        return {d};
    }
    return {};
}

std::vector<Vector2> PetCtrl2::VolleyDirections() {
    std::vector<Vector2> out;
    // i = 0 to 4 gives turns of 0, 72, 144, 216 and 288°, evenly spaced since 5 × 72 = 360.
    for (int i = 0; i < kRays; ++i)
        out.push_back(Extension::MyExtension::Rotate(Up(), static_cast<float>(i) * kRayStep));
    return out;
}

std::vector<Vector2> PetCtrl3::VolleyDirections() {
    return {Extension::MyExtension::Rotate(Up(), static_cast<float>(Random::Range(0, 360)))};
}

PetMissile* PetCtrl::Launch(Vector2 direction, float force) {
    if (!missilePool || !shooter) return nullptr;
    GameObject* go = missilePool->Pop();
    auto* missile = go ? go->GetComponent<PetMissile>() : nullptr;
    if (!missile) return nullptr;
    // Armed before activation, so that code run on enabling already finds these fields set.
    missile->missilePool = missilePool;
    missile->shooter = shooter;
    missile->isEnemy = false;
    missile->abilityInfo = abilityInfo;
    go->SetActive(true);
    go->transform()->SetPosition(transform()->position());
    if (missile->rigidbody2D) missile->rigidbody2D->AddForce(direction * force);
    return missile;
}

Routine PetCtrl::DelayDestroy() {
    co_await WaitForSeconds(destroyTime);
    Destroy();
}

void PetCtrl::Destroy() {
    if (isDestroyStart || !gameObject()->activeInHierarchy()) return;
    // Set here rather than in the routine, so a second contact in the same physics step already
    // finds the pet dying.
    isDestroyStart = true;
    StartRoutine(DestroyRoutine());
}

Routine PetCtrl::DestroyRoutine() {
    if (pet) pet->SetDestroyAnim();
    co_await WaitForSeconds(kDeathStep);
    if (pet) pet->ShowDeath();
    co_await WaitForSeconds(kDeathStep);
    GameObject* root = pet ? pet->gameObject() : gameObject();
    if (petPool) petPool->Push(root);
    // Hidden last, since this also disables the controller running the routine.
    root->SetActive(false);
}

void PetCtrl::OnTriggerEnter2D(Collider2D* other) {
    if (!other || isDestroyStart) return;
    if (other->CompareTag(kEnemyPieceTag)) {
        Destroy();
    } else if (other->CompareTag(kEnemyPlaneTag)) {
        if (HitsPlanes())
            if (auto* plane = other->GetComponent<Enemy>()) plane->Hit();
        Destroy();
    } else if (other->CompareTag("Missile")) {
        auto* missile = other->GetComponent<Missile>();
        if (!missile || !missile->isEnemy) return;
        Destroy();
        missile->InitMissile();
    }
}
