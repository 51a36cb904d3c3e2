// The endless spawner on a small scene of its own: the level rows pacing the default planes, the slow roll,
// the squads' geometry and their points, the item draw, obstacles keeping clear of the player's planet, and
// the end of a run stopping everything, with a second run reusing the pools.
#include "world/endless/SpawnMgr_Infinity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/endless/InfinityModeMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/render/Camera.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"
#include "world/endless/InfinityBossMoveCtrl.h"
#include "world/endless/PlanetMove_Infinity.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Planet.h"

namespace {

// Runs the spawner with planes that keep still and log each activation, so a test reads what was
// sent out, at which heading and when, from one shared list. The fixture fills the spawner's rows,
// prefabs and point groups while its object is inactive, and StartRun wakes it and begins the run.
// The rows are idle at first, so a launch appears only because a test shortened an interval or
// started a squad routine itself. The list and the recording switch are globals reached by the
// pooled planes, and SetUp resets both.
struct Launch {
    std::string kind;
    float rotation = 0.f;
    float time = 0.f;
};
std::vector<Launch> launches;
bool recording = false;

// A plane that keeps still and notes each time it is sent out.
class NotedPlane : public Enemy {
  public:
    std::string kind;
    // The empty overrides keep the start-up, shutdown and flight of Enemy from running, so a plane
    // holds the heading the spawner gave it.
    void Awake() override {}
    void OnEnable() override {
        // Activation stands for a launch, which counts reused planes as well as new ones. The
        // heading is read at this moment, so the spawner has to set it before it activates the
        // plane.
        if (recording) launches.push_back({kind, transform()->rotation(), Time::time()});
    }
    void OnDisable() override {}
    void FixedUpdate() override {}
};

// The kind is captured by value, because the template is kept by the spawner and its builder runs
// after this call has returned.
Template Plane(const std::string& kind) {
    return Template{.name = kind,
                    .build = [kind](GameObject& go) { go.AddComponent<NotedPlane>()->kind = kind; }};
}

// An obstacle: a planet of one piece-less body that can be killed through its death logic.
Template Obstacle() {
    return Template{.name = "Obstacle", .build = [](GameObject& go) {
                        auto* planet = go.AddComponent<Planet>();
                        go.AddComponent<DestroyPlanet>()->planet = planet;
                    }};
}

// The heading difference a - b folded into [-180, 180).
float Turn(float a, float b) {
    // Needed because one heading can be written in two ways: 180 and -180 differ by 360, which
    // comes out as 0 here.
    float d = std::fmod(a - b, 360.f);
    if (d < -180.f) d += 360.f;
    if (d >= 180.f) d -= 360.f;
    return d;
}

// A level row that does nothing for a very long time unless a test sets a pace.
SettingInfoPerLevel Idle() {
    // The long intervals alone would not be enough: the first default batch leaves right after the
    // start without waiting for its interval, so the batch size has to be 0 as well.
    return SettingInfoPerLevel{.defaultPlaneSpawnTime = 1000.f,
                               .OneTimSpawneNumOfDefaultPlane = 0.f,
                               .obstacleSpawnTime = 1000.f,
                               .obstacleSolidity = 1.f,
                               .patternPlaneSpawnTime = 1000.f,
                               .itemSpawnTime = 1000.f,
                               .slowEnemyChance = 0.f,
                               .minWarning = 1,
                               .maxWarning = 2,
                               .bossSolidity = 1.f,
                               .bossSpawnTime = 1000.f};
}

class SpawnMgrInfinityTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        launches.clear();
        recording = false;
        scene = StageScene::Make(2);
        buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
        pools = MakeWith<PoolMgr>("PoolMgr");
        score = MakeWith<ScoreMgr_Infinity>("ScoreMgr_Infinity");
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
        planet = MakeObject("MyPlanet")->transform();
        // This puts the planet 10 units from the far obstacle point and 2 units from the near one,
        // the distances the obstacle test depends on.
        planet->SetPosition({0.f, -5.f, 0.f});
        mode->myPlanet = planet;

        GameObject* host = MakeObject("SpawnMgr_Infinity");
        host->SetActive(false);
        mgr = host->AddComponent<SpawnMgr_Infinity>();
        // Three rows, for the levels 0 to 2; the expected maximum level of 3 comes from this
        // count.
        mgr->settingInfoes = {Idle(), Idle(), Idle()};
        mgr->defaultEnemyPref = Plane("Default");
        mgr->defaultEnemyPref_slow = Plane("DefaultSlow");
        mgr->straightEnemyPref = Plane("Straight");
        mgr->straightEnemyPref_slow = Plane("StraightSlow");
        mgr->zMovingPlanePref = Plane("Z");
        mgr->zMovingPlanePref_slow = Plane("ZSlow");
        mgr->myPlanePref = Plane("Ally");
        mgr->enemyDestroyEffectPref = Template{.name = "Effect", .build = [](GameObject&) {}};
        mgr->defaultEnemySpawnPointsTr = Points("Default", {{0.f, 6.f}}, 90.f);
        mgr->straightSpawnPointsTr = Points("Straight", {{-1.f, 6.f}, {1.f, 6.f}}, 180.f);
        mgr->zSpawnPointsTr = Points("Z", {{0.f, 7.f}}, 180.f);
        // One point close to the player's planet, one far off.
        mgr->obstacleSpawnPointsTr = Points("ObstacleSpots", {{0.f, 5.f}, {0.f, -3.f}}, 0.f);
        mgr->bossSpawnPointsTr = Points("Boss", {{0.f, 8.f}}, 180.f);
    }

    // Makes a parent with one child for each position, all turned to the same heading, and returns
    // the parent. The spawner takes its list of spawn points from the children.
    Transform* Points(const std::string& name, std::vector<Vector2> at, float rotation) {
        GameObject* group = MakeObject(name);
        for (Vector2 p : at) {
            Transform* t = MakeObject(name + "Point", group)->transform();
            t->SetPosition({p.x, p.y, 0.f});
            t->SetRotation(rotation);
        }
        return group->transform();
    }

    // The order matters: the spawner has to be awake to hear the start event, and recording comes
    // last so that planes activated while the pools are being filled are not taken for launches.
    void StartRun() {
        mgr->gameObject()->SetActive(true);
        buttons->OnInfinityModeStartButtonClickEvent.Raise();
        recording = true;
    }
    void EndRun() { scene.stage->StageClearEvent.Raise(); }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Launch& l : launches) n += l.kind == kind;
        return n;
    }

    StageScene scene;
    ButtonClick_UI* buttons = nullptr;
    PoolMgr* pools = nullptr;
    ScoreMgr_Infinity* score = nullptr;
    InfinityModeMgr* mode = nullptr;
    Transform* planet = nullptr;
    SpawnMgr_Infinity* mgr = nullptr;
};

// --- The level table ---------------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, DefaultPlaneBatchesFollowTheRowAtTheCurrentLevel) {
    struct Case {
        float perBatch;
        int expected;
    };
    // A batch spawns while the count so far is below the row's value.
    const Case cases[] = {{0.f, 0}, {1.f, 1}, {1.5f, 2}, {3.f, 3}, {2.5f, 3}};
    mgr->settingInfoes[2].defaultPlaneSpawnTime = 1.f;
    mgr->settingInfoes[0].OneTimSpawneNumOfDefaultPlane = 1.f;
    // The same 1 s as in row 2, so the beat of the batches does not shift when the level changes
    // after the first one.
    mgr->settingInfoes[0].defaultPlaneSpawnTime = 1.f;
    StartRun();
    EXPECT_EQ(score->maxLevel, 3);
    Step();
    Step();
    EXPECT_EQ(Count("Default"), 1) << "the first batch leaves one frame after the start";
    for (const Case& c : cases) {
        // Written straight into the score manager while the run is on, so the spawner has to look
        // up its row again for each batch.
        score->level = 2;
        // With 2.5 the counts 0, 1 and 2 are below the value and three planes leave; with 0 not
        // even the first one does.
        mgr->settingInfoes[2].OneTimSpawneNumOfDefaultPlane = c.perBatch;
        launches.clear();
        // As long as one interval, so each case sees a single batch.
        Advance(1.f);
        EXPECT_EQ(Count("Default"), c.expected) << "per batch " << c.perBatch;
    }
    score->level = 7;  // past the table: the last row holds
    EXPECT_EQ(mgr->CurrentRow(), &mgr->settingInfoes.back());
}

TEST_F(SpawnMgrInfinityTest, SlowChanceZeroNeverAndHundredAlwaysGivesSlowPlanes) {
    StartRun();
    for (float chance : {0.f, 100.f}) {
        mgr->settingInfoes[0].slowEnemyChance = chance;
        int slow = 0;
        // Many draws, because a comparison that is wrong only at the edge of the random range
        // would seldom show in a few.
        for (int i = 0; i < 500; ++i) slow += mgr->IsSlow();
        EXPECT_EQ(slow, chance > 0.f ? 500 : 0) << chance;
    }
}

// --- Squads ------------------------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, FanAimsFourVolleysOfFiveAtThePlayersPlanet) {
    StartRun();
    // The near point is the only one; the planet straight below it: heading 180.
    mgr->obstacleSpawnPoints.erase(mgr->obstacleSpawnPoints.begin() + 1);
    mgr->StartRoutine(mgr->SpawnFanShapeMovingAirPlane());
    Step();
    Step();
    // The point is taken before the warning begins, so no other squad can choose it in the
    // meantime; it is free again at the end of the test.
    EXPECT_TRUE(mgr->obstacleSpawnPoints[0].isUsed);
    EXPECT_TRUE(launches.empty()) << "a second of warning first";
    // Covers the second of warning and the 1.5 s from the first volley to the last, with time left
    // for the squad to give its point back.
    Advance(3.1f);
    // An assertion, since the loop below reads twenty entries and must not run on a shorter list.
    ASSERT_EQ(Count("Straight"), 20);
    // Entry v * 5 + k is plane k of volley v. The offsets run from -20 to 20 in steps of 10, so
    // each volley spreads over the headings 160 to 200 around the direction of the planet.
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(Turn(launches[static_cast<size_t>(v * 5 + k)].rotation, 180.f), -20.f + 10.f * k,
                        1e-3f);
    // Entry 15 opens the fourth volley, so the 1.5 s are three gaps of 0.5 s.
    EXPECT_NEAR(launches[15].time - launches[0].time, 1.5f, 0.05f);
    EXPECT_FALSE(mgr->obstacleSpawnPoints[0].isUsed);
}

TEST_F(SpawnMgrInfinityTest, SpiralTurnsTwentyFourPlanesRoundOneFullTurn) {
    StartRun();
    mgr->StartRoutine(mgr->SpawnRotationMovingAirPlane());
    Advance(2.5f);
    ASSERT_EQ(Count("Straight"), 24);
    // Plane k leaves at 15 * k degrees, and the 24th closes the circle at 360. Both sides are
    // folded so that the way a heading is written does not matter: for k = 13, 195 becomes -165.
    for (int k = 1; k <= 24; ++k)
        EXPECT_NEAR(Turn(launches[static_cast<size_t>(k - 1)].rotation, 0.f), Turn(15.f * k, 0.f), 1e-3f)
            << k;
}

TEST_F(SpawnMgrInfinityTest, LineSquadsTakeDistinctPointsAndQuietlyEndWithoutOne) {
    StartRun();
    // Three squads compete for the two points of the group. Each has to mark its point as it takes
    // it, or two of them could fly the same line.
    for (int i = 0; i < 3; ++i) mgr->StartRoutine(mgr->SpawnStraightMovingAirplane());
    Step();
    Step();
    EXPECT_TRUE(mgr->straightSpawnPoints[0].isUsed);
    EXPECT_TRUE(mgr->straightSpawnPoints[1].isUsed);
    Advance(4.5f);
    // All of them are logged under this kind because the idle row has a slow chance of 0; a slow
    // plane would be logged as StraightSlow.
    EXPECT_EQ(Count("Straight"), 10) << "two squads of five; the third found no point";
    EXPECT_FALSE(mgr->straightSpawnPoints[0].isUsed);
    EXPECT_FALSE(mgr->straightSpawnPoints[1].isUsed);
}

// --- Items and obstacles -----------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, ItemDrawFollowsTheWeightsAndSpawnsNothingWithoutOne) {
    StartRun();
    auto item = [](const char* name) { return Template{.name = name, .build = [](GameObject&) {}}; };
    mgr->items = {{item("A"), 0.f}, {item("B"), 0.f}};
    EXPECT_EQ(mgr->SpawnItem({1.f, 2.f}), nullptr);
    EXPECT_EQ(mgr->SpawnItem({1.f, 2.f}), nullptr);
    // The item without weight stands first, so a draw that simply took the first entry would be
    // caught.
    mgr->items = {{item("A"), 0.f}, {item("B"), 1.f}};
    GameObject* b = mgr->SpawnItem({1.f, 2.f});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "B");
    EXPECT_EQ(Vector2(b->transform()->position()), Vector2(1.f, 2.f));
}

TEST_F(SpawnMgrInfinityTest, ObstaclesKeepClearOfThePlayersPlanetAndHoldTheirPointUntilTheyDie) {
    mgr->enemySpawnInfoes = {EnemySpawnInfo{.pref = Obstacle()}};
    mgr->settingInfoes[0].obstacleSpawnTime = 1.f;
    StartRun();
    // Just past the first spawn at 1 s. The next advance reaches 2.2 s and so includes a second
    // attempt.
    Advance(1.2f);
    ASSERT_EQ(mgr->LiveHazardCount(), 1);
    EXPECT_TRUE(mgr->obstacleSpawnPoints[0].isUsed);
    EXPECT_FALSE(mgr->obstacleSpawnPoints[1].isUsed) << "2 units from the planet: never an obstacle";
    Advance(1.f);
    EXPECT_EQ(mgr->LiveHazardCount(), 1) << "no free far point, no second obstacle";
    GameObject* obstacle = GameObject::Find("Obstacle");
    // The null check turns a missing obstacle into a failed assertion instead of a crash.
    auto* death = obstacle ? obstacle->GetComponent<DestroyPlanet>() : nullptr;
    ASSERT_NE(death, nullptr);
    // Raised directly, with the obstacle still in the scene, so freeing the point and counting the
    // kill have to come from the spawner's answer to this event.
    death->EnemyPlanetDieEvent.Raise();
    EXPECT_FALSE(mgr->obstacleSpawnPoints[0].isUsed);
    EXPECT_EQ(score->numOfObstacleDestroyed, 1);
}

// --- End of the run ----------------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, NothingLaunchesAfterTheEndAndANewRunStartsAfreshOnTheSamePools) {
    mgr->enemySpawnInfoes = {EnemySpawnInfo{.pref = Obstacle()}};
    mgr->settingInfoes[0].obstacleSpawnTime = 1.f;
    mgr->settingInfoes[0].defaultPlaneSpawnTime = 0.5f;
    mgr->settingInfoes[0].OneTimSpawneNumOfDefaultPlane = 1.f;
    StartRun();
    // Taken once the first run has started and its pools exist, as the number the second run is
    // held to.
    const size_t poolCount = pools->PoolDic().size();
    Advance(1.2f);
    // Started by hand and given 1.5 s, so that the run ends while the spiral is still sending out
    // planes.
    mgr->StartRoutine(mgr->SpawnRotationMovingAirPlane());
    Advance(1.5f);
    ASSERT_GT(Count("Straight"), 0);
    ASSERT_EQ(mgr->LiveHazardCount(), 1);
    EndRun();
    EndRun();  // raised twice: harmless
    Step();
    EXPECT_EQ(mgr->LiveHazardCount(), 0) << "obstacles go with the run";
    for (const SpawnPoint& p : mgr->obstacleSpawnPoints) EXPECT_FALSE(p.isUsed);
    // Emptied after the end, so that it can hold only late launches. The 5 s that follow would
    // have room for ten default batches at 0.5 s each.
    launches.clear();
    Advance(5.f);
    EXPECT_TRUE(launches.empty()) << "neither the spiral under way nor the default planes go on";

    // The spawner is already active and recording is still on, so the event alone has to start the
    // second run.
    buttons->OnInfinityModeStartButtonClickEvent.Raise();
    EXPECT_EQ(pools->PoolDic().size(), poolCount) << "the second run reuses the pools";
    // Still the two points of the group: a second start must not add them to the list again.
    EXPECT_EQ(mgr->obstacleSpawnPoints.size(), 2u);
    Advance(1.f);
    EXPECT_GT(Count("Default"), 0);
}

// --- The boss ----------------------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, BossTurnsTowardsTheTargetFasterTheMoreItLiesToItsSide) {
    struct Case {
        Vector2 target;
        float rate;
    };
    // The boss at the origin facing up, gain 40.
    const Case cases[] = {
        {{0.f, 5.f}, 0.f}, {{5.f, 0.f}, -40.f}, {{-5.f, 0.f}, 40.f}, {{3.f, 3.f}, -28.284f}};
    // The rate is minus the gain times the sideways part of the unit direction to the target. For
    // (3, 3) that part is 0.7071, so the rate is -40 * 0.7071 = -28.284; a target straight ahead
    // gives 0, and one on the right a negative turn.
    for (const Case& c : cases)
        EXPECT_NEAR(InfinityBossMoveCtrl::TurnRate({0.f, 0.f}, {0.f, 1.f}, c.target, 40.f), c.rate, 1e-3f);
}

TEST_F(SpawnMgrInfinityTest, ABossGoneDuringTheRunLeavesAnItemAndNoneAfterTheEnd) {
    // A single item with all the weight, so a drop cannot fail by chance.
    mgr->items = {{Template{.name = "Item", .build = [](GameObject&) {}}, 1.f}};
    StartRun();
    auto boss = [this] {
        GameObject* go = MakeObject("Boss");
        go->transform()->SetPosition({1.f, 2.f, 0.f});
        go->AddComponent<InfinityBossMoveCtrl>();
        return go;
    };
    Destroy(boss());
    Step();
    GameObject* item = GameObject::Find("Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Vector2(item->transform()->position()), Vector2(1.f, 2.f));
    // Removed so that the last search can find only an item dropped after the end of the run.
    Destroy(item);
    // Made while the run is on but destroyed after its end, so what counts is the state of the run
    // when the boss goes.
    GameObject* late = boss();
    EndRun();
    Destroy(late);
    Step();
    EXPECT_EQ(GameObject::Find("Item"), nullptr);
}

// --- The planet mover --------------------------------------------------------------------------------------

TEST_F(SpawnMgrInfinityTest, TheMoverKeepsEachAxisOfAStepOnlyInsideTheView) {
    // ClampStep is given only a place and a step, so it has to take the view from a camera in the
    // scene.
    GameObject* cam = MakeObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    // Computed from the camera's aspect ratio, so the cases at the side edges hold for any shape
    // of view.
    const float halfWidth = 5.f * camera->aspect();
    struct Case {
        Vector2 at;
        Vector2 step;
        Vector2 kept;
    };
    // A step that would cross an edge is dropped on that axis and not shortened: from 4.8 a rise
    // of 0.5 would end at 5.3, over the edge at 5, so 0 is kept and not 0.2. The other axis is
    // judged by itself, which lets the planet slide along an edge.
    const Case cases[] = {
        {{0.f, 0.f}, {1.f, 1.f}, {1.f, 1.f}},
        {{0.f, 4.8f}, {0.f, 0.5f}, {0.f, 0.f}},                      // over the top edge
        {{halfWidth - 0.1f, 4.8f}, {0.5f, 0.5f}, {0.f, 0.f}},        // the corner: both axes stop
        {{halfWidth - 0.1f, 0.f}, {0.5f, -0.5f}, {0.f, -0.5f}},      // slides down the right edge
        {{-halfWidth + 0.1f, -4.8f}, {0.05f, -0.5f}, {0.05f, 0.f}},  // slides along the bottom
    };
    for (const Case& c : cases) {
        Vector2 kept = PlanetMove_Infinity::ClampStep(c.at, c.step);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-4f) << c.at.x << "," << c.at.y;
    }
}

}  // namespace
