// MultiMissileShooter: a volley of `missileNum` missiles at once from the muzzle, missile k (1 for the
// first) pushed with up × power × dragPower × (1 − 0.05 k), so the volley strings out along the aim. A
// player shooter holding its mount category's bonus ability adds one bonus missile at the end of the same
// volley, pushed as the next index. Every missile carries the power-up flag as it was at the trigger; the
// flag is cleared right after the volley. One shot sound per volley. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class MultiMissileShooter : public Shooter {
  public:
    static constexpr float kForceStep = 0.05f;

    int missileNum = 3;

    void Shoot(float dragPower) override;
    // The force factor of missile k (1-based) of a volley.
    static float ForceFactor(int k) { return 1.f - kForceStep * static_cast<float>(k); }
};
