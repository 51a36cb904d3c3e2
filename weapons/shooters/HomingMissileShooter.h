// HomingMissileShooter: one missile per trigger from the muzzle (a homing missile on its templates), a
// bonus one 0.1 s later (DelayedBonusShot); each launch plays the shot sound and hands the missile the
// base plants. The launcher animation shows its first frame again when it ends. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class HomingMissileShooter : public Shooter {
  public:
    bool tmpPowerUp = false;
    float tmp = 0.f;

    void Shoot(float dragPower) override;
    void ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue);

    // For DelayedBonusShot.
    void Volley(float dragPower, bool isBonus, float value) { ShootMissile(dragPower, isBonus, value); }
    void PlayShotAnim();
};

// One launch from `muzzle`: the shot sound, the shot fields and the base plants, activation, placement at
// `at` with the muzzle's heading, and the force up × force. Shared by the two homing shooters.
void LaunchHoming(Shooter& shooter, Transform& muzzle, Vector3 at, float force, bool powerUp, bool isBonus,
                  float value);
// The launcher animation of the homing shooters: group 0, back to its first frame at the end.
void PlayHomingAnim(Shooter& shooter);
