/*
 * Adds one to dieNum when the current stage group's wave number has reached supplyPassiveTreshold.
 */
#include "lobby/UserHelpReward.h"

#include "core/StageMgr.h"

void UserHelpReward::SetSupplyPassive() {
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    if (group && group->GetCurrentWaveNum() >= supplyPassiveTreshold) ++dieNum;
}
