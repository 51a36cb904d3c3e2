#include "world/endless/InfinityBossMoveCtrl.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

namespace {
constexpr const char* kAllyPieceTag = "AllyDestructible";
constexpr const char* kShooterTag = "MyShooter";
}  // namespace

float InfinityBossMoveCtrl::TurnRate(Vector2 position, Vector2 up, Vector2 target, float gain) {
    Vector2 d = (target - position).normalized();
    return -(d.x * up.y - d.y * up.x) * gain;
}

void InfinityBossMoveCtrl::FixedUpdate() {
    if (!r2d) return;
    if (isFreeze || isDestroy) {
        r2d->angularVelocity = 0.f;
        r2d->velocity = {0.f, 0.f};
        return;
    }
    EnemyMgr* enemies = EnemyMgr::Instance();
    Destructible* target = enemies ? enemies->targetDestructible.get() : nullptr;
    Vector2 up = transform()->up();
    r2d->angularVelocity =
        target ? TurnRate(transform()->position(), up, target->transform()->position(), rotSpeed) : 0.f;
    r2d->velocity = up * moveSpeed;
}

void InfinityBossMoveCtrl::OnTriggerEnter2D(Collider2D* other) {
    Touch(other);
}

void InfinityBossMoveCtrl::OnTriggerStay2D(Collider2D* other) {
    Touch(other);
}

void InfinityBossMoveCtrl::Touch(Collider2D* other) {
    if (!other || isDestroy || !(other->CompareTag(kAllyPieceTag) || other->CompareTag(kShooterTag))) return;
    // A touch counts only where solid boss pixels remain.
    auto* circle = dynamic_cast<CircleCollider2D*>(other);
    if (!skinDestructible || !circle || !skinDestructible->IsNotDestroyArea(circle)) return;
    isDestroy = true;
    SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
    const bool shielded = spawner && spawner->shield && spawner->shield->activeInHierarchy();
    if (!shielded) Explosion();
    Destroy();
}

void InfinityBossMoveCtrl::Explosion() {
    Vector2 at = transform()->position();
    for (Collider2D* hit : Physics2D::OverlapCircleAll(at, explosionRange)) {
        auto* piece = hit->GetComponent<Destructible>();
        if (!piece || !hit->CompareTag(kAllyPieceTag)) continue;
        if (explosionEffect.build) Instantiate(explosionEffect, {at.x, at.y, 0.f}, 0.f);
        if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play("MineExplosion", 1.f);
        piece->MakeAHole(at, explosionRange);
    }
}

void InfinityBossMoveCtrl::Destroy() {
    if (destroyPlanet) destroyPlanet->PlanetDestroy(planet.get());
}

void InfinityBossMoveCtrl::DontMove(float slowTime) {
    StartRoutine(Freeze(slowTime));
}

Routine InfinityBossMoveCtrl::Freeze(float slowTime) {
    ++dontMoveCnt;
    isFreeze = true;
    co_await WaitForSeconds(slowTime);
    if (--dontMoveCnt <= 0) {
        dontMoveCnt = 0;
        isFreeze = false;
    }
}

void InfinityBossMoveCtrl::OnDestroy() {
    // Gone with the end of the run or the scene: no drop.
    SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
    if (!spawner || !spawner->IsRunning()) return;
    // An ability while any is left to give, else an item.
    const Vector2 at = transform()->position();
    if (spawner->abilitySpawn && spawner->abilitySpawn->SpawnAbility(at)) return;
    spawner->SpawnItem(at);
}
