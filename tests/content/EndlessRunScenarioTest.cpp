// An endless run on the real "Main": the loadout fires by itself while the pilot flies the planet into the
// pickups through the joystick, the levels climb every 20 s, default planes and squads of both line kinds
// come from their pools, obstacles and the boss arrive, kills score, the boss homes in and can be shot
// down and leaves an ability that is then held, items and diamonds are caught, and when the player's
// planet dies the result panel shows; nothing is launched after that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/Content.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Core.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/EndlessPilot.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "weapons/base/Shooter.h"
#include "world/endless/Bomb_Infinity.h"
#include "world/endless/KnockBack_Infinity.h"
#include "world/endless/PlanetMove_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

class EndlessRunScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
    }
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }

    static void StartEndless() {
        InfinityModeMgr::Instance()->SetInfinityMode(true);
        ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
    }
    // Copies of the pool out in the field now.
    static int Out(const char* pool) {
        PoolMgr* pools = PoolMgr::Instance();
        auto it = pools->PoolDic().find(pool);
        return it == pools->PoolDic().end() || !it->second ? 0 : it->second->UsingPoolCnt();
    }
    static bool Boosted() {
        GameObject* planet = GameObject::Find("MyPlanet");
        if (!planet) return false;
        for (Shooter* shooter : planet->GetComponentsInChildren<Shooter>())
            if (shooter->boosterValue > 1.f) return true;
        return false;
    }
    static bool ResultShown() {
        GameObject* panel = GameObject::Find("Canvas/ResultPanel_Infinit");
        return panel && panel->activeInHierarchy();
    }
};

TEST_F(EndlessRunScenarioTest, LevelsClimbSquadsComeAndThePlanetsDeathShowsTheResult) {
    StartEndless();
    SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
    ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(score, nullptr);
    Step();
    EXPECT_TRUE(spawner->IsRunning());
    EXPECT_EQ(score->maxLevel, static_cast<int>(spawner->settingInfoes.size()));
    auto* mover = GameObject::FindObjectOfType<PlanetMove_Infinity>();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(mover->slowEffect, nullptr) << "a ring shows while a slow plane slows the planet";
    EXPECT_FALSE(mover->slowEffect->activeSelf());

    EndlessPilot pilot(*engine);
    StepUntil(
        [&] {
            pilot.Tick();
            return false;
        },
        61.f);
    EXPECT_GE(score->GetLevel(), 3) << "a level every 20 s";
    EXPECT_GT(score->numOfPlanesDestroyed, 0) << "the loadout fires by itself and kills planes";

    // Sampled every frame: planes of each squad kind out in the field at some moment.
    int mostStraight = 0, mostWeaving = 0, mostHazards = 0;
    bool shieldUp = false, boosted = false, wave = false, bomb = false;
    const bool ended = StepUntil(
        [&] {
            mostStraight = std::max(mostStraight, Out("StraightMovingAirplanePool"));
            mostWeaving = std::max(mostWeaving, Out("ZMovingPool"));
            mostHazards = std::max(mostHazards, spawner->LiveHazardCount());
            shieldUp = shieldUp || (spawner->shield && spawner->shield->activeInHierarchy());
            boosted = boosted || Boosted();
            wave = wave || GameObject::FindObjectOfType<KnockBack_Infinity>();
            bomb = bomb || GameObject::FindObjectOfType<Bomb_Infinity>();
            pilot.Tick();
            return ResultShown();
        },
        900.f);
    ASSERT_TRUE(ended) << "the player's planet dies in the end";
    EXPECT_GT(mostWeaving, 0) << "weaving lines came";
    EXPECT_GE(mostStraight, 5) << "straight lines, fans or spirals came";
    EXPECT_GT(mostHazards, 0) << "obstacles and bosses came";
    EXPECT_GT(score->numOfBossDestroyed, 0) << "the homing boss comes into the turrets' fire";
    EXPECT_GT(score->GetTotalScore(), 0);

    // Each boss shot down left an ability, held from its pickup's arrival, one HUD slot each.
    const auto& held = spawner->abilitySpawn->appliedAbilityInfoes;
    EXPECT_GT(held.size(), 0u) << "ability pickups arrived";
    EXPECT_EQ(GameObject::FindObjectsOfType<AbilityStateSlot_UI>().size(), held.size());
    for (const auto& info : held)
        EXPECT_TRUE(info->infinityMode && !info->isLock) << info->fileName << " may drop in the endless mode";
    AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect();
    ASSERT_NE(registry, nullptr);
    int answered = 0;
    for (int a = 0; a <= static_cast<int>(AbilityFileName::Shooter_Num6); ++a)
        answered += registry->GetAbilityInfo(static_cast<AbilityFileName>(a)) != nullptr;
    EXPECT_EQ(answered, static_cast<int>(held.size()))
        << "the in-run registry answers from the endless source";
    // The pilot flew into items and diamonds; the bomb goes off by itself.
    EXPECT_TRUE(shieldUp || boosted || wave) << "caught items took effect";
    EXPECT_TRUE(bomb) << "a bomb came";
    EXPECT_GT(StageMgr::Instance()->totalDestroyBonusPlanetNum, 0) << "diamonds were caught";
    std::printf(
        "endless run: level %d, planes %d, obstacles %d, bosses %d, bonus %d, hazards %d, abilities %zu, "
        "diamonds %d, shield %d, booster %d, wave %d\n",
        score->GetLevel(), score->numOfPlanesDestroyed, score->numOfObstacleDestroyed,
        score->numOfBossDestroyed, score->GetTimeBonus(), mostHazards, held.size(),
        StageMgr::Instance()->totalDestroyBonusPlanetNum, shieldUp, boosted, wave);
    Advance(0.5f);
    EXPECT_FALSE(spawner->IsRunning()) << "the end of play stops the spawner";
    const int out = Out("DefaultEnemyPool") + Out("StraightMovingAirplanePool") + Out("ZMovingPool");
    Advance(10.f);
    EXPECT_LE(Out("DefaultEnemyPool") + Out("StraightMovingAirplanePool") + Out("ZMovingPool"), out)
        << "nothing is launched after the end";
}

}  // namespace
