// MultiPoolMissileShooter: fires one carrier (a MultiPoolMissile) per trigger that releases objects from a
// second pool, the child pool, which this shooter makes (or reuses, by the child template's name) in Init;
// a bonus carrier follows 0.1 s later (DelayedBonusShot). The carrier also gets the muzzle and the mount
// side. dragPower 0 to 1. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class MultiPoolMissileShooter : public Shooter {
  public:
    int poolSize_2 = 10;
    Template childMissilePref;
    Ref<ObjectPool> childMissilePool;
    bool tmpPowerUp = false;
    float tmp = 0.f;

    void Init() override;
    void Shoot(float dragPower) override;
    void ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue);

    // For DelayedBonusShot.
    void Volley(float dragPower, bool isBonus, float value) { ShootMissile(dragPower, isBonus, value); }
    void PlayShotAnim();
};
