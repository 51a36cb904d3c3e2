#include "lobby/ads/UserHelpReward.h"

#include "core/stage/StageMgr.h"

void UserHelpReward::SetSupplyPassive() {
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    if (group && group->GetCurrentWaveNum() >= supplyPassiveTreshold) ++dieNum;
}
