// DoubleHomingMissileShooter: a pair per trigger, one from each muzzle (the second at its own depth and
// heading), the pair again 0.1 s later as the bonus shot (DelayedBonusShot). Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class DoubleHomingMissileShooter : public Shooter {
  public:
    Ref<Transform> shootPoint2;
    bool tmpPowerUp = false;
    float tmp = 0.f;

    void Shoot(float dragPower) override;
    // i 0: the first muzzle; 1: the second.
    void ShootMissile(float dragPower, int i, bool isBonusMissile, float bonusMissileValue);

    // For DelayedBonusShot.
    void Volley(float dragPower, bool isBonus, float value);
    void PlayShotAnim();
};
