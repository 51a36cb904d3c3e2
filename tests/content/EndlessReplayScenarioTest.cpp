// Two endless runs on the real "Main" from the same seed with the same input (the pilot chasing pickups)
// play out alike: the same level, kills, time bonus, score, diamonds and held abilities.
#include <gtest/gtest.h>

#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/EndlessPilot.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

class EndlessReplayScenarioTest : public ContentFixture {
  protected:
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }
    // Plays an endless run from `seed` to its result panel; its figures as one line.
    std::string Run(uint64_t seed) {
        Random::InitState(seed);
        LoadMainAsReturningPlayer();
        Step();
        InfinityModeMgr::Instance()->SetInfinityMode(true);
        ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
        EndlessPilot pilot(*engine);
        const bool ended = StepUntil(
            [&pilot] {
                pilot.Tick();
                GameObject* panel = GameObject::Find("Canvas/ResultPanel_Infinit");
                return panel && panel->activeInHierarchy();
            },
            900.f);
        if (!ended) return "no end";
        ScoreMgr_Infinity* s = ScoreMgr_Infinity::Instance();
        std::string digest = std::to_string(s->GetLevel()) + " " + std::to_string(s->numOfPlanesDestroyed) +
                             " " + std::to_string(s->numOfObstacleDestroyed) + " " +
                             std::to_string(s->numOfBossDestroyed) + " " + std::to_string(s->GetTimeBonus()) +
                             " " + std::to_string(s->GetTotalScore()) + " " +
                             std::to_string(StageMgr::Instance()->totalDestroyBonusPlanetNum);
        for (const auto& info : SpawnMgr_Infinity::Instance()->abilitySpawn->appliedAbilityInfoes)
            digest += " " + info->fileName;
        return digest;
    }
};

TEST_F(EndlessReplayScenarioTest, TheSameSeedAndInputGiveTheSameRun) {
    const std::string first = Run(20);
    ASSERT_NE(first, "no end");
    // The second run starts where the first did: a fresh engine on a fresh data folder.
    TearDown();
    SetUp();
    EXPECT_EQ(Run(20), first);
}

}  // namespace
