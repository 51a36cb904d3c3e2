/*
 * Leaves the handling of a trigger to DelayedBonusShot and supplies the launch itself. Shoot
 * passes this class and its tmp2 member as template arguments, and Volley forwards to
 * ShootMissile. The launch uses the shared ShotLaunch steps and adds the two child pools before
 * activation.
 */
#include "weapons/shooters/TriplePoolMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/MultiPoolMissile.h"
#include "weapons/shooters/DelayedBonusShot.h"
#include "weapons/shooters/ShotLaunch.h"

void TriplePoolMissileShooter::Init() {
    MultiPoolMissileShooter::Init();
    MakeMissilePool(childMissilePref2, childMissilePool2, poolSize_3);
}

void TriplePoolMissileShooter::Shoot(float dragPower) {
    DelayedBonusShot::Trigger<TriplePoolMissileShooter, &TriplePoolMissileShooter::tmp2>(*this, dragPower);
}

void TriplePoolMissileShooter::ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue) {
    ShootSound();
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    // The depth step is taken before the pop, so a failed launch still uses one.
    Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
    Missile* missile = ShotLaunch::Pop(*this, {tmpPowerUp, isBonusMissile, bonusMissileValue});
    if (!missile) return;
    // Only a TriplePoolMissile receives the pools; another kind is launched without them.
    if (auto* carrier = dynamic_cast<TriplePoolMissile*>(missile)) {
        carrier->childMissilePool = childMissilePool;
        carrier->childMissilePool2 = childMissilePool2;
    }
    missile->shootPoint = shootPoint;
    missile->location = location;
    missile->gameObject()->SetActive(true);
    ShotLaunch::Place(*missile, spawn, muzzle->rotation());
    ShotLaunch::Push(*missile, power * dragPower);
    // Reached only after a successful launch, so a failed pop plays no animation.
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
}
