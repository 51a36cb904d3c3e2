// UserHelpReward: the lobby's supply offer for players who keep failing late in stages. Its counters live
// for the process (they survive scene reloads).
//
// SetSupplyPassive() (class-level) counts a failed stage: when the index of the wave being played
// (StageMgr.CurrentPlanetStage) is at least supplyPassiveTreshold, dieNum rises by 1. The offer itself
// joins this class later. Main thread only.
#pragma once

#include "engine/core/Component.h"

class UserHelpReward : public Component {
  public:
    static inline int supplyPassiveTreshold = 3;
    static inline int dieNum = 0;

    static void SetSupplyPassive();
};
