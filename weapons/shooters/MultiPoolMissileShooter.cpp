#include "weapons/shooters/MultiPoolMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/MultiPoolMissile.h"
#include "weapons/shooters/DelayedBonusShot.h"
#include "weapons/shooters/ShotLaunch.h"

void MultiPoolMissileShooter::Init() {
    Shooter::Init();
    MakeMissilePool(childMissilePref, childMissilePool, poolSize_2);
}

void MultiPoolMissileShooter::Shoot(float dragPower) {
    DelayedBonusShot::Trigger<MultiPoolMissileShooter, &MultiPoolMissileShooter::tmp>(*this, dragPower);
}

void MultiPoolMissileShooter::ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue) {
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
    ShootSound();
    Missile* missile = ShotLaunch::Pop(*this, {tmpPowerUp, isBonusMissile, bonusMissileValue});
    if (!missile) return;
    missile->location = location;
    missile->shootPoint = shootPoint;
    if (auto* carrier = dynamic_cast<MultiPoolMissile*>(missile))
        carrier->childMissilePool = childMissilePool;
    missile->gameObject()->SetActive(true);
    ShotLaunch::Place(*missile, spawn, muzzle->rotation());
    ShotLaunch::Push(*missile, power * dragPower);
}

void MultiPoolMissileShooter::PlayShotAnim() {
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
}
