// The endless hazards on the real "Main" during an endless run: the boss homes in on the player's planet
// and rams it (a hole in its skin, the boss dies); an obstacle that the planet touches rams it too; the
// aiming obstacle fires at the planet and the plain one spins.
#include <gtest/gtest.h>

#include "content/prefabs/EndlessObstacles.h"
#include "content/prefabs/EndlessPrefabs.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Core.h"
#include "tests/content/ContentFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/base/Missile.h"
#include "world/endless/InfinityBossMoveCtrl.h"
#include "world/endless/Obstacle.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

class EndlessHazardsScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        InfinityModeMgr::Instance()->SetInfinityMode(true);
        ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
        // The planet has glided to its endless point and the loadout fires.
        Advance(2.f);
        // Only the hazards a test places come near.
        for (const char* name : SpawnMgr_Infinity::kRoutineNames)
            SpawnMgr_Infinity::Instance()->StopRoutine(name);
        skin = GameObject::Find("MyPlanet/Skin")->GetComponent<Destructible>();
    }
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }
    Vector3 Planet() const { return skin->transform()->position(); }
    static int EnemyMissilesInFlight() {
        int n = 0;
        for (Missile* m : GameObject::FindObjectsOfType<Missile>()) n += m->isEnemy && m->IsFlying();
        return n;
    }

    Destructible* skin = nullptr;
};

TEST_F(EndlessHazardsScenarioTest, TheBossHomesInAndRamsThePlayersPlanet) {
    const int before = TestPieces::SolidCount(*skin);
    // Two and a half units above the planet, flying sideways: it has to turn to reach it.
    Vector3 at = Planet() + Vector3{0.f, 2.5f, 0.f};
    GameObject* boss = Instantiate(Prefabs::EndlessBoss(), at, 90.f);
    Ref<InfinityBossMoveCtrl> move = boss->GetComponent<InfinityBossMoveCtrl>();
    ASSERT_TRUE(move);
    const bool rammed = StepUntil([&] { return !move || move->isDestroy; }, 20.f);
    ASSERT_TRUE(rammed);
    ASSERT_TRUE(move) << "it rammed before the turrets shot it down";
    EXPECT_LT(TestPieces::SolidCount(*skin), before) << "the ram holed the planet's skin";
    Ref<GameObject> gone = boss;
    Advance(1.5f);
    EXPECT_FALSE(gone) << "a boss that rams dies";
}

TEST_F(EndlessHazardsScenarioTest, AnObstacleThePlanetTouchesRamsIt) {
    const int before = TestPieces::SolidCount(*skin);
    Ref<GameObject> obstacle = Instantiate(Resources::Load(Prefabs::kEndlessObstaclePaths[0]),
                                           Planet() + Vector3{0.f, 1.4f, 0.f}, 0.f);
    ASSERT_TRUE(obstacle);
    Ref<Obstacle> o = obstacle->GetComponent<Obstacle>();
    Step();
    Step();
    EXPECT_TRUE(o && o->isDestroy) << "the touch reached the obstacle";
    EXPECT_LT(TestPieces::SolidCount(*skin), before);
    Advance(1.5f);
    EXPECT_FALSE(obstacle);
}

TEST_F(EndlessHazardsScenarioTest, TheAimingObstacleFiresAtThePlanetAndThePlainOneSpins) {
    GameObject* aiming = Instantiate(Resources::Load(Prefabs::kEndlessObstaclePaths[1]),
                                     Planet() + Vector3{2.f, 5.f, 0.f}, 0.f);
    GameObject* spinning = Instantiate(Resources::Load(Prefabs::kEndlessObstaclePaths[0]),
                                       Planet() + Vector3{-2.f, 5.f, 0.f}, 0.f);
    ASSERT_NE(aiming, nullptr);
    ASSERT_NE(spinning, nullptr);
    Step();
    const float spin = spinning->transform()->rotation();
    Vector2 toPlanet = (Vector2(Planet()) - Vector2(aiming->transform()->position())).normalized();
    EXPECT_GT(Vector2::Dot(aiming->transform()->up(), toPlanet), 0.99f) << "it faces the planet";
    int most = 0;
    StepUntil(
        [&] {
            most = std::max(most, EnemyMissilesInFlight());
            return false;
        },
        3.f);
    EXPECT_GT(most, 0) << "its turret fired";
    EXPECT_NE(spinning->transform()->rotation(), spin);
}

}  // namespace
