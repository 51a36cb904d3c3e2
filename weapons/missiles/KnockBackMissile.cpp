/*
 * `isInit` splits each use into flight and ending: activation clears it, the finish sets it, and
 * the contact handlers and a repeated finish stop on it. Plane and missile contacts move the other
 * body and leave this one flying, while planet contacts go on to the base class.
 */
#include "weapons/missiles/KnockBackMissile.h"

#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/planes/Enemy.h"

void KnockBackMissile::Awake() {
    Missile::Awake();
    if (!anim) anim = GetComponent<SpriteChangeAnim>();
}

void KnockBackMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    isInit = false;
    if (anim && anim->spriteGroups.size() > 1)
        anim->Play(0, [this] {
            // The finish can begin while group 0 still plays; without this check the callback
            // would start the flight group during the ending.
            if (!isInit) anim->Play(1);
        });
}

void KnockBackMissile::MissileCollisionEnter(Destructible* destructible) {
    if (!isInit) Missile::MissileCollisionEnter(destructible);
}

void KnockBackMissile::MissileCollision(Destructible* destructible) {
    if (!isInit) Missile::MissileCollision(destructible);
}

void KnockBackMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || isInit || !IsFlying() || !enemy->CompareTag(TargetTagName()) || !isCrashable) return;
    KnockBack(enemy->GetComponent<Rigidbody2D>());
}

void KnockBackMissile::MissileCollision(Missile* missile) {
    if (!missile || isInit || !IsFlying() || missile->isEnemy == isEnemy) return;
    KnockBack(missile->rigidbody2D.get());
}

void KnockBackMissile::KnockBack(Rigidbody2D* body) {
    if (!body) return;
    Vector2 v = body->velocity;
    if (v.magnitude() <= 0.f) return;  // a body at rest stays where it is
    // A body at (1, 4) with velocity (0, -2) and a power of 1 goes to (1, 5); its velocity is not
    // changed here, so it can come on again.
    body->MovePosition(body->position() - v.normalized() * knockBackPower);
}

void KnockBackMissile::OnDisable() {
    Missile::OnDisable();
    StopAllRoutines();
}

void KnockBackMissile::InitMissile() {
    if (isInit || !IsFlying()) return;
    SpwanSideMissile_Ability();
    isInit = true;
    if (rigidbody2D) rigidbody2D->velocity = Vector2::zero();
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    // Without an end group there is no callback to wait for, so the missile goes back at once.
    if (anim && anim->spriteGroups.size() > 2)
        anim->Play(2, [this] { InitMissileNoParticle(); });
    else
        InitMissileNoParticle();
}

void KnockBackMissile::InitMissileNoParticle() {
    isCollision = false;
    OutOfScreenInit();  // the silent end: back to the pool
}
