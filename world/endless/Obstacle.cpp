/*
 * Drives obstacles with routines started on each activation: one turns or aims them, another calls
 * ShootMissile() at every interval. Both keep running through a freeze and merely skip their
 * action while isFreeze is set. A touch by a player part rams once, then hands the death to
 * destroyPlanet.
 */
#include "world/endless/Obstacle.h"

#include "core/endless/InfinityModeMgr.h"
#include "core/framework/MyExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "weapons/base/Shooter.h"
#include "world/endless/Ramming.h"
#include "world/planet/DestroyPlanet.h"

// --- Obstacle ----------------------------------------------------------------------------------------------

void Obstacle::Awake() {
    for (const Ref<Shooter>& s : shooters)
        if (s) s->Init();
}

void Obstacle::Reset() {
    isDestroy = false;
    // The freezes under way ended with the deactivation that came before.
    isFreeze = false;
    // A count left at 1 would make the next freeze go to 2 and back to 1, so isFreeze would never
    // clear.
    dontMoveCnt = 0;
}

void Obstacle::OnEnable() {
    Reset();
    StartRoutine(Spin());
    StartRoutine(Fire());
}

void Obstacle::DontMove(float slowTime) {
    StartRoutine(FreezeFor(slowTime, dontMoveCnt, isFreeze));
}

void Obstacle::ShootMissile() {
    if (!isFreeze) Volley();
}

void Obstacle::Volley() {
    for (const Ref<Shooter>& s : shooters)
        if (s && s->gameObject()->activeInHierarchy()) s->Shoot(kShootStrength);
}

// Both flags are needed: isDestroy marks a ramming, while a death begun through Destroy() alone,
// as Bomb_Infinity does, leaves it unset.
bool Obstacle::IsDying() const {
    return isDestroy || (destroyPlanet && destroyPlanet->isDestroy);
}

void Obstacle::OnTriggerEnter2D(Collider2D* other) {
    if (IsDying() || !Ramming::IsPlayerPart(other)) return;
    // Set before the explosion so that a second player part touched meanwhile cannot ram again.
    isDestroy = true;
    if (!Ramming::ShieldUp()) Explosion();
    Destroy();
}

void Obstacle::Explosion() {
    Ramming::Explode(transform()->position(), explosionRange, explosionEffect);
}

void Obstacle::Destroy() {
    if (destroyPlanet) destroyPlanet->PlanetDestroy(planet.get());
}

Routine Obstacle::Spin() {
    co_await NextFrame();
    for (;;) {
        co_await WaitForEndOfFrame();
        if (!isFreeze) transform()->Rotate(rotSpeed * Time::deltaTime());
    }
}

Routine Obstacle::Fire() {
    co_await NextFrame();
    // The interval comes before the shot, so nothing fires on activation. A shot falling due
    // during a freeze is dropped, not postponed.
    for (;;) {
        co_await WaitForSeconds(shootInterval);
        ShootMissile();
    }
}

// --- AimObstacle -------------------------------------------------------------------------------------------

void AimObstacle::OnEnable() {
    // Repeats the base activation without Spin(), whose turning would work against the aim.
    Reset();
    StartRoutine(Fire());
    Aim();
}

void AimObstacle::Aim() {
    StartRoutine(AimRoutine());
}

Routine AimObstacle::AimRoutine() {
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    // Looked up once per activation; with no target the loop keeps running but leaves the rotation
    // alone.
    Ref<Transform> target = mode ? mode->myPlanet : Ref<Transform>{};
    for (;;) {
        if (target && !isFreeze)
            transform()->SetRotation(
                -Extension::MyExtension::GetAngle(transform()->position(), target->position()));
        co_await WaitForEndOfFrame();
    }
}

// --- MissileObstacle ---------------------------------------------------------------------------------------

void MissileObstacle::ShootMissile() {
    // The burst runs as its own routine, so it does not lengthen the firing interval.
    if (!isFreeze) StartRoutine(Burst());
}

Routine MissileObstacle::Burst() {
    for (int i = 0; i < kBurstVolleys; ++i) {
        co_await WaitForSeconds(kBurstStep);
        for (const Ref<Shooter>& s : shooters) {
            // Tested for each shooter, so a freeze silences the rest of a volley. The burst still
            // counts that volley, and may resume with the later ones if the freeze ends in time.
            if (isFreeze) break;
            if (s && s->gameObject()->activeInHierarchy()) s->Shoot(kShootStrength);
        }
    }
}
