// UserHelpReward: the lobby's supply offer for players who keep failing late in stages. Its counters live
// for the process (they survive scene reloads).
//
// SetSupplyPassive() (class-level) counts a failed stage: when the index of the wave being played
// (StageMgr.CurrentPlanetStage) is at least supplyPassiveTreshold, dieNum rises by 1.
// When the scene starts it draws n from {1, 2}; with dieNum >= n it sets dieNum to 0 and makes the offer
// (SupplyPassive): one passive item of the catalogue (EquipmentMgr.database), picked at random, shown in
// `supplyWindow`, whose grant adds 1 to the stored "<fileName>Button" stock (SecurePrefs, saved). Without
// a passive item, a catalogue or a window there is no offer (logged). Main thread only.
#pragma once

#include "engine/core/Component.h"

class SupplyWindow;

class UserHelpReward : public Component {
  public:
    static inline int supplyPassiveTreshold = 3;
    static inline int dieNum = 0;

    Ref<SupplyWindow> supplyWindow;

    static void SetSupplyPassive();

    void Start() override;
    void SupplyPassive();
};
