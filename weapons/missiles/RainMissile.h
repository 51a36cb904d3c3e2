// RainMissile: a carrier that drops child missiles (from its child pool) one at a time while it flies:
// every `rainIntervalTime` s (scaled) while `maxChildMissile` is above the count dropped so far (2.5 drops
// three). Each child starts at rest where the carrier is and falls under its own gravity, dealing the
// carrier's damage. The drops stop when the carrier ends. Main thread only.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class RainMissile : public MultiPoolMissile {
  public:
    float rainIntervalTime = 0.25f;
    float maxChildMissile = 4.f;

    void OnEnable() override;

  private:
    Routine Drop();
};
