/*
 * Derives a slot's levelled stats from its base record, writes them into the slot's own copy and
 * passes the result to the stat window. The static formulas hold no state, and Upgrade and
 * PlantUpgrade feed them base values, not the copy's current ones. Repeating a call for the same
 * level therefore gives the same stats instead of compounding them.
 */
#include "lobby/hangar/ShooterUpgrade.h"

#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/StatWindow_UI.h"

float ShooterUpgrade::PowerUpgrade(float value, int upgradeNum) {
    if (value == -1.f) return -1.f;
    return value + static_cast<float>(upgradeNum - 1);
}

float ShooterUpgrade::SolidityUpgrade(float value, int upgradeNum, bool isSkin, float upgradeValue) {
    if (value == -1.f) return -1.f;
    float k = static_cast<float>(upgradeNum - 1);
    // At level 3 k is 2, so a base of 50 becomes 50 + (2 x 50) x 0.1 = 60; for a skin with an
    // upgradeValue of 4 it becomes 58.
    return isSkin ? value + upgradeValue * k : value + (k * value) * 0.1f;
}

float ShooterUpgrade::CoolTimeUpgrade(float value, int upgradeNum, float upgradeValue, float solidity) {
    if (value == -1.f) return -1.f;
    // Only items that carry no damage grow by a shorter cool time.
    if (solidity != -1.f) return value;
    return value - upgradeValue * static_cast<float>(upgradeNum - 1);
}

float ShooterUpgrade::PlantStatUpgrade(float value, int upgradeNum) {
    // The level test belongs to the formula itself: at level 0 the sum below would otherwise take
    // 1 off the bonus.
    if (value == -1.f || upgradeNum < 2) return value;
    return value + static_cast<float>(upgradeNum - 1);
}

void ShooterUpgrade::Upgrade(int upgradeNum, bool isSkin) {
    if (!missileSlot || !missileSlot->missileInfo || !missileSlot->upgradeMissileInfo) return;
    const ShooterInfo& item = *missileSlot->missileInfo;
    ShooterInfo& copy = *missileSlot->upgradeMissileInfo;
    // At level 0 the formulas would work with k = -1 and worsen the stats, so the copy is left
    // untouched below level 2.
    if (upgradeNum >= 2) {
        const Info& base = item.info;
        copy.info.power = PowerUpgrade(base.power, upgradeNum);
        copy.info.solidity = SolidityUpgrade(base.solidity, upgradeNum, isSkin, base.upgradeValue);
        copy.info.coolTime = CoolTimeUpgrade(base.coolTime, upgradeNum, base.upgradeValue, base.solidity);
    }
    if (missileSlot->statWindow) missileSlot->statWindow->Init(upgradeNum < 2 ? item : copy, isSkin);
}

void ShooterUpgrade::PlantUpgrade(int upgradeNum) {
    if (!missileSlot || !missileSlot->plantInfo || !missileSlot->upgradePlantInfo) return;
    const PlantStat& base = missileSlot->plantInfo->stat;
    if (upgradeNum >= 2) {
        PlantStat& stat = missileSlot->upgradePlantInfo->stat;
        stat.missileCoolTime = PlantStatUpgrade(base.missileCoolTime, upgradeNum);
        stat.missileSolidity = PlantStatUpgrade(base.missileSolidity, upgradeNum);
        stat.planetSolidity = PlantStatUpgrade(base.planetSolidity, upgradeNum);
        stat.turnCoolTime = PlantStatUpgrade(base.turnCoolTime, upgradeNum);
    }
    if (missileSlot->statWindow)
        missileSlot->statWindow->Init(upgradeNum < 2 ? *missileSlot->plantInfo
                                                     : *missileSlot->upgradePlantInfo);
}
