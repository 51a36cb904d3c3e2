/*
 * Launches one missile per volley and holds the launch and animation code shared with the
 * two-muzzle shooter. Shoot hands over to the delayed-bonus trigger, which keeps the power-up flag
 * and drag power in tmpPowerUp and tmp, so the later bonus volley repeats the values of its own
 * trigger.
 */
#include "weapons/shooters/HomingMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/DelayedBonusShot.h"
#include "weapons/shooters/ShotLaunch.h"

void LaunchHoming(Shooter& shooter, Transform& muzzle, Vector3 at, float force, bool powerUp, bool isBonus,
                  float value) {
    shooter.ShootSound();
    Missile* missile = ShotLaunch::Pop(shooter, {powerUp, isBonus, value});
    if (!missile) return;
    // Set before activation, so the base plants are in place when the missile's OnEnable runs.
    missile->baseMgr = shooter.baseMgr;
    missile->gameObject()->SetActive(true);
    ShotLaunch::Place(*missile, at, muzzle.rotation());
    ShotLaunch::Push(*missile, force);
}

void PlayHomingAnim(Shooter& shooter) {
    SpriteChangeAnim* anim = shooter.anim.get();
    if (!anim || anim->spriteGroups.empty()) return;
    // The callback runs later, so it holds a Ref and tests it in case the animation is gone by
    // then.
    Ref<SpriteChangeAnim> a = anim;
    anim->Play(0, [a] {
        if (a) a->SetSprite(0, 0);
    });
}

void HomingMissileShooter::Shoot(float dragPower) {
    DelayedBonusShot::Trigger<HomingMissileShooter, &HomingMissileShooter::tmp>(*this, dragPower);
}

void HomingMissileShooter::ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue) {
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
    LaunchHoming(*this, *muzzle, spawn, power * dragPower, tmpPowerUp, isBonusMissile, bonusMissileValue);
}

void HomingMissileShooter::PlayShotAnim() {
    PlayHomingAnim(*this);
}
