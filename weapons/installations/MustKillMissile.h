// MustKillMissile: flies for `installationTime`, then stops in mid-air (gravity off, velocity zero) and
// turns upright in 0.5 s, hanging there for `alliveTime` with the looped "Fire" sound while the base
// contact rules blow holes in whatever it touches until its pierce count is spent; then the base finish.
// The fire loop stops whichever way it ends (deactivation). A copy without a pool stays idle. Units:
// seconds of scaled time. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class MustKillMissile : public Missile {
  public:
    static constexpr const char* kFireLoop = "Fire";
    static constexpr float kTurnUprightTime = 0.5f;

    float installationTime = 0.6f;
    float alliveTime = 2.f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Hold();
};
