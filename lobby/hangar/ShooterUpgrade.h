// ShooterUpgrade: turns a slot's level into the stats of its levelled copy (`upgradeMissileInfo`), which
// is what gets mounted; the catalogue item is never changed, and the copy is changed in place so that a
// mounted shooter sees an upgrade at once. From level 2, with k = level - 1 and every value taken from the
// catalogue item: power + k; solidity + upgradeValue x k for a skin, + (k x solidity) x 0.1 for others;
// cool time - upgradeValue x k only for items without solidity. -1 (a stat that does not apply) stays -1.
// Below level 2 the copy keeps the catalogue values. The slot's stat window shows the result.
// Plants: each of the four bonuses + (level - 1) from level 2. Main thread only.
#pragma once

#include "engine/core/Component.h"

class MissileSlot;

class ShooterUpgrade : public Component {
  public:
    Ref<MissileSlot> missileSlot;

    void Upgrade(int upgradeNum, bool isSkin);
    void PlantUpgrade(int upgradeNum);

    static float PowerUpgrade(float value, int upgradeNum);
    static float SolidityUpgrade(float value, int upgradeNum, bool isSkin, float upgradeValue);
    static float CoolTimeUpgrade(float value, int upgradeNum, float upgradeValue, float solidity);
    // One plant bonus at a level (value + level - 1 from level 2; -1 kept).
    static float PlantStatUpgrade(float value, int upgradeNum);
};

class Upgrade : public Component {};
class UpgradeMissile : public Component {};
