/*
 * Checks that a failure is counted at wave index 3 of a planet stage group but not at index 2.
 */
#include "lobby/ads/UserHelpReward.h"

#include <gtest/gtest.h>

#include "core/stage/StageMgr.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class UserHelpRewardTest : public HeadlessFixture {};

TEST_F(UserHelpRewardTest, OnlyLateFailuresCount) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    auto group = std::make_shared<PlanetStageGroup>();
    // Five waves, so the group is still unfinished after the three clears below.
    for (int i = 0; i < 5; ++i) group->stageGroup.push_back(PlanetStage(1, 0, 0, 0, 1.f, {StagePlanet{}}));
    stage->SetCurrentPlanetStage(group);
    UserHelpReward::dieNum = 0;
    group->Init();
    group->ClearWave();
    group->ClearWave();  // wave index 2
    UserHelpReward::SetSupplyPassive();
    EXPECT_EQ(UserHelpReward::dieNum, 0);
    group->ClearWave();  // wave index 3
    UserHelpReward::SetSupplyPassive();
    EXPECT_EQ(UserHelpReward::dieNum, 1);
    // The count is static and this fixture has no teardown of its own, so it is put back by hand.
    UserHelpReward::dieNum = 0;
}

}  // namespace
