// MultipleMissileShooter: a burst of `missileNum` missiles `shootIntervalTime` seconds (scaled) apart, each
// pushed with up × power × dragPower and each with its own shot sound. A player shooter holding its mount
// category's bonus ability fires one more, the bonus missile, at the end of the burst. The power-up flag as
// it was at the trigger rides on every missile and is cleared after the last interval. A burst belongs to
// the shooter's object: a removed shooter fires no more of it. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class MultipleMissileShooter : public Shooter {
  public:
    int missileNum = 3;
    float shootIntervalTime = 0.12f;
    bool tmpPowerUp = false;

    void Shoot(float dragPower) override;
    Routine TripleShoot(float dragPower);
};
