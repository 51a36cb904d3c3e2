// IFreeze: what an endless hazard (an obstacle or the boss) offers the ice weapons: DontMove(slowTime)
// stops it from turning, moving and firing for that long. Freezes overlap: the hazard stays frozen until the
// last of them ends. Units: seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Routine.h"

class IFreeze {
  public:
    virtual ~IFreeze() = default;
    virtual void DontMove(float slowTime) = 0;

  protected:
    // One freeze of `slowTime`: counted in `dontMoveCnt`, `isFreeze` cleared when the count is back at 0.
    // Run on the hazard's own component, whose fields outlive it.
    static Routine FreezeFor(float slowTime, int& dontMoveCnt, bool& isFreeze);
};
