// RotateLaserMissile: an emitter that stays on the shooter's muzzle (it becomes the muzzle's child, so it
// turns with the planet) and switches on a beam (LaserMissile, from its child pool) fixed to itself. On a
// right-hand mount it holds still 1 s, then sweeps +90° over 4 s and finishes; on a left-hand one −90°. On
// the centre mount it does not sweep and lasts until its shooter fires again or play ends. Finishing puts
// it back under its pool. Main thread only.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class RotateLaserMissile : public MultiPoolMissile {
  public:
    static constexpr float kHold = 1.f;
    static constexpr float kSweep = 4.f;
    static constexpr float kSweepAngle = 90.f;

    float maxLength = 12.f;
    float maxSize = 0.3f;

    void OnEnable() override;
    void InitMissile() override;
    // The emitter does not fly: no facing, no off-screen test.
    void FixedUpdate() override {}
    void OutOfScreen() override {}

  private:
    Routine SweepRoutine(float angle);
};
