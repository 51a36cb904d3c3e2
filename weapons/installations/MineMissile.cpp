/*
 * A mine is in one of two states, told apart by `isInstallation`: in flight until it touches a
 * target piece, then riding that piece until a missile or the timer calls InitMissile. Sticking
 * changes the body type and the parent. InitMissile takes back the parent and OnEnable the body
 * type, so a pooled copy can fly again.
 */
#include "weapons/installations/MineMissile.h"

#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/installations/DelayExplosionMissile.h"
#include "weapons/installations/MustKillMissile.h"
#include "world/planet/Destructible.h"

void MineMissile::OnEnable() {
    Missile::OnEnable();
    // Sticking leaves the body Kinematic, and a reused copy would keep that and not fly under
    // physics.
    if (rigidbody2D) rigidbody2D->bodyType = RigidbodyType2D::Dynamic;
}

void MineMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !destructible->CompareTag(DestructibleTargetTagName())) return;
    // This stands before the installed test, so a mine that already sticks still arms the piece it
    // touches.
    ArmDeathNova(*destructible);
    // A second contact would move the mine to another piece and start a second timer.
    if (isInstallation) return;
    if (delayExplosion) StartRoutine(DelayExplosion());
    transform()->SetParent(destructible->transform(), true);
    if (rigidbody2D) rigidbody2D->bodyType = RigidbodyType2D::Kinematic;
    ShooterAudioMgr::Instance()->Play(kInstallSound, 1.f);
    if (particleCreater) particleCreater->StartParticle();
    isInstallation = true;
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    if (rigidbody2D) {
        rigidbody2D->gravityScale = 0.f;
        rigidbody2D->velocity = Vector2::zero();
        rigidbody2D->angularVelocity = 0.f;
    }
}

void MineMissile::MissileCollision(Missile* missile) {
    if (!missile || !isMissileCollision) return;
    // Side and kind must both match: an opposing must-kill missile still sets the mine off.
    if (missile->isEnemy == isEnemy && (dynamic_cast<InstallationDelayExplosionMissile*>(missile) ||
                                        dynamic_cast<MustKillMissile*>(missile)))
        return;
    InitMissile();
}

Routine MineMissile::DelayExplosion() {
    co_await WaitForSeconds(delayExplosionTime);
    InitMissile();
}

void MineMissile::InitMissile() {
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    if (isInstallation) {
        SpwanSideMissile_Ability();
        PopDamageNumber();
    }
    if (particleCreater) particleCreater->StartParticle2();
    // The blast goes off where the mine lies, while it still rides its piece: marked finishing, it is not
    // set off again by the mines its blast reaches.
    if (detectMissileCollision) detectMissileCollision->Explosion();
    // The mine must leave the piece before it returns, or it would share the piece's fate while
    // waiting in the pool. The pool's `parent` is preferred, then the pool's own transform.
    Transform* home = missilePool && missilePool->parent ? missilePool->parent.get()
                                                         : (missilePool ? missilePool->transform() : nullptr);
    transform()->SetParent(home, true);
    // Left true, this would make the next use return on contact before it could stick.
    isInstallation = false;
    isCrashable = true;
    Finish();
}
