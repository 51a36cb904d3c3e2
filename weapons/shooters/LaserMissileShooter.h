// LaserMissileShooter: one beam per trigger, fixed to the muzzle (LaserMissile::SetLaser with this shooter's
// reach and width); no force. A player shooter holding its mount category's bonus ability fires a second,
// bonus beam at once. The power-up flag rides on the beams and is cleared right after the bonus step. An
// enemy laser turret in the endless mode plays its two-step launcher animation (group 0, then group 1);
// every other plays group 0. Enemy turrets aim a laser without the elevation correction of a falling
// missile. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class LaserMissileShooter : public Shooter {
  public:
    float maxSize = 0.3f;
    float maxLength = 12.f;

    void Shoot(float dragPower) override;
    void ShootMissile(bool isBonusMissile, float bonusMissileValue);
    void BonusShoot();
    bool FiresStraight() const override { return true; }
};
