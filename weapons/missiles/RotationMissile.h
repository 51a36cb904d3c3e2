// RotationMissile: a carrier that spins `rotateSpeed` degrees every physics step and, every
// `shootIntervalTime` s (scaled) while it flies, fires a pair of children (RotationChildMissile, from its
// child pool) in opposite directions along its spinning axis: each leaves with the carrier's velocity plus
// a push of `power` along ± its up axis. Main thread only.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class RotationMissile : public MultiPoolMissile {
  public:
    float rotateSpeed = 12.f;
    float shootIntervalTime = 0.3f;
    float power = 150.f;

    void OnEnable() override;
    void FixedUpdate() override;

  private:
    Routine Fire();
    void FireChild(float direction);
};

// RotationChildMissile: a short-lived child: it ends silently (DestroyMissile: no sound, particle or side
// missiles) `alliveTime` s after launch, and deals the solidity / `decreaseSolidityValue` (the full
// solidity for a divisor of 0 or below). Main thread only.
class RotationChildMissile : public Missile {
  public:
    float alliveTime = 0.6f;
    float decreaseSolidityValue = 2.f;

    void OnEnable() override;
    float GetSolidity() override;
    void DestroyMissile();

  private:
    Routine Life();
};
