// TweenMissileShooter: two missiles at once from the same point and heading, pushed with force factors 1
// and 0.9 of up × power × dragPower; a player shooter holding its mount category's bonus ability adds a
// third, the bonus missile, at factor 0.8 in the same volley. One shot sound per volley; the power-up flag
// rides on every missile and is cleared right after. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class TweenMissileShooter : public Shooter {
  public:
    static constexpr float kForceFactors[3] = {1.f, 0.9f, 0.8f};

    void Shoot(float dragPower) override;
};
