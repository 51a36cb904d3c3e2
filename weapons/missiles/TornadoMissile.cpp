/*
 * Flies a missile that survives several contacts and ends in two stages. The contact handlers
 * count currentCollisionNum down and, on the last hit, raise InitEvent and call InitMissile. That
 * sets init, which mutes further contacts and endings, and FinishAfterAnim then runs from the end
 * animation's callback, or at once if that group is missing.
 */
#include "weapons/missiles/TornadoMissile.h"

#include <algorithm>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/Shooter.h"
#include "weapons/missiles/MissileSteps.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"

void TornadoMissile::Awake() {
    Missile::Awake();
    if (!anim) anim = GetComponent<SpriteChangeAnim>();
}

void TornadoMissile::OnEnable() {
    Missile::OnEnable();
    if (!shooter) return;
    currentCollisionNum = collisionNum;
    StartAnim();
    SetVelocity();
    // A pooled missile comes back with init still true from its last ending; until it is cleared,
    // contacts and InitMissile do nothing.
    init = false;
}

void TornadoMissile::StartAnim() {
    if (anim && anim->spriteGroups.size() > 1)
        anim->Play(0, [this] {
            // Group 0 may finish after the ending has begun; the test keeps group 1 from replacing
            // the end animation.
            if (!init) anim->Play(1);
        });
}

void TornadoMissile::SetVelocity() {
    if (!rigidbody2D) return;
    Transform* muzzle = shooter && shooter->shootPoint ? shooter->shootPoint.get() : transform();
    float angle = static_cast<float>(Random::Range(kSpreadMin, kSpreadMax + 1));
    rigidbody2D->velocity = Extension::MyExtension::Rotate(muzzle->up(), angle) * moveSpeed;
}

void TornadoMissile::DecreaseSpeed(float ratio) {
    if (rigidbody2D) rigidbody2D->velocity *= 1.f - ratio;
}

bool TornadoMissile::SpendHit() {
    // With collisionNum 3 the counter goes 2, 1, 0, and the third hit returns true.
    return --currentCollisionNum <= 0;
}

void TornadoMissile::MissileCollisionEnter(Destructible* destructible) {
    if (!init) Missile::MissileCollisionEnter(destructible);
}

void TornadoMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || init || !IsFlying()) return;
    if (!MissileSteps::PlanetStep(*this, *destructible)) return;
    bool last = SpendHit();
    // A piece of 60 against a missile of 40 gives 0.2, so 80% of the speed remains. Weaker pieces
    // clamp to 0 and cost nothing, and a gap of 100 or more stops the missile. The last hit slows
    // it too, which sets its drift during the end animation.
    DecreaseSpeed(std::clamp(destructible->Solidity() - GetSolidity(), 0.f, 100.f) / 100.f);
    if (!last) return;
    MissileSteps::PopDamage(*this);
    InitEvent.Raise();
    InitMissile();
}

void TornadoMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || init || !IsFlying() || !enemy->CompareTag(TargetTagName()) || !isCrashable) return;
    bool last = SpendHit();
    // Uses the enemy's transform before Hit, which may take the plane out of play.
    SpawnDeathNovaMissile_Ability(enemy->transform(), shooter.get());
    enemy->Hit();
    if (detectMissileCollision) detectMissileCollision->Explosion();
    if (last) {
        InitEvent.Raise();
        InitMissile();
    }
}

void TornadoMissile::MissileCollision(Missile* missile) {
    // Missiles of the same side pass through without spending a hit.
    if (!missile || init || !IsFlying() || missile->isEnemy == isEnemy) return;
    if (detectMissileCollision) detectMissileCollision->Explosion();
    if (SpendHit()) {
        InitEvent.Raise();
        InitMissile();
    }
}

void TornadoMissile::InitMissile() {
    if (init || !IsFlying()) return;
    init = true;
    if (anim && anim->spriteGroups.size() > 2)
        anim->Play(2, [this] { FinishAfterAnim(); });
    else
        FinishAfterAnim();
}

void TornadoMissile::FinishAfterAnim() {
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    // Spawned before OutOfScreenInit, while the tornado has not yet been taken out of play.
    SpwanSideMissile_Ability();
    isCollision = false;
    OutOfScreenInit();
    StopAllRoutines();
}
