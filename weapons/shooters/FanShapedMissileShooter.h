// FanShapedMissileShooter: a fan of `missileNum` missiles `intervalAngle` degrees apart, symmetric about the
// muzzle's heading (3 at 10° fly at −10, 0, 10), each pushed along its own heading with power × dragPower.
// A player shooter holding its mount category's bonus ability fans one more, the bonus missile, which takes
// the positive edge (4 at −15, −5, 5, 15, the bonus at 15). One shot sound per fan; the power-up flag rides
// on every missile and is cleared right after. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class FanShapedMissileShooter : public Shooter {
  public:
    int missileNum = 3;
    float intervalAngle = 10.f;

    void Shoot(float dragPower) override;
};
