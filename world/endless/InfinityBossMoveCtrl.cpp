#include "world/endless/InfinityBossMoveCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "world/endless/Ramming.h"
#include "world/endless/SpawnMgr_Infinity.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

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
    // A boss shot down is dying already: its death sequence runs and it rams no more.
    if (isDestroy || (destroyPlanet && destroyPlanet->isDestroy) || !Ramming::IsPlayerPart(other)) return;
    // A touch counts only where solid boss pixels remain.
    auto* circle = dynamic_cast<CircleCollider2D*>(other);
    if (!skinDestructible || !circle || !skinDestructible->IsNotDestroyArea(circle)) return;
    isDestroy = true;
    if (!Ramming::ShieldUp()) Explosion();
    Destroy();
}

void InfinityBossMoveCtrl::Explosion() {
    Ramming::Explode(transform()->position(), explosionRange, explosionEffect);
}

void InfinityBossMoveCtrl::Destroy() {
    if (destroyPlanet) destroyPlanet->PlanetDestroy(planet.get());
}

void InfinityBossMoveCtrl::DontMove(float slowTime) {
    StartRoutine(FreezeFor(slowTime, dontMoveCnt, isFreeze));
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
