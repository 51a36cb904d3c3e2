// TriplePoolMissileShooter: the child-pool shooter with a second child pool (made in Init from
// childMissilePref2): one TriplePoolMissile per trigger carrying both pools, the muzzle and the mount side,
// a bonus one 0.1 s later (DelayedBonusShot). The launcher animation plays with every launch. Main thread.
#pragma once

#include "weapons/shooters/MultiPoolMissileShooter.h"

class TriplePoolMissileShooter : public MultiPoolMissileShooter {
  public:
    int poolSize_3 = 10;
    Template childMissilePref2;
    Ref<ObjectPool> childMissilePool2;
    float tmp2 = 0.f;

    void Init() override;
    void Shoot(float dragPower) override;
    void ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue);

    // For DelayedBonusShot: the animation plays per launch instead.
    void Volley(float dragPower, bool isBonus, float value) { ShootMissile(dragPower, isBonus, value); }
    void PlayShotAnim() {}
};
