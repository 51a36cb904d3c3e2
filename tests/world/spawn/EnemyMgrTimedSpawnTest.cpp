// The stage spawner's timed spawns: the pools of a stage, the plane waves and their schedule, the plane cap,
// stones across the top of the screen, the four special-planet timers and the recovery ability, the end of
// play stopping everything and a continue starting it over, the first-run tutorial, coin and diamond
// flights, and the try-out planes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/render/Camera.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/world/fixtures/EnemyMgrFixture.h"

namespace {

using namespace EnemyMgrTesting;

// The frame length for stepped runs. Measured times are multiples of it, so the wave and wait
// checks below allow a little more than one step, 0.05 s, of lateness.
constexpr float kDt = 0.05f;

// A stage with a single empty entry. Its planet interval of 1000 s lies far beyond the 85 s that
// the longest watch here lasts.
std::shared_ptr<PlanetStageGroup> EmptyStage(CameraMode mode = CameraMode::Default) {
    auto group = std::make_shared<PlanetStageGroup>();
    group->cameraMode = mode;
    group->planetSpawnIntervalTime = 1000.f;
    group->stageGroup.push_back(PlanetStage());
    return group;
}

class EnemyMgrTimedSpawnTest : public EnemyMgrFixture {
  protected:
    // The base set-up goes first because Tune writes through `stage`. The default tuning is a 10 s
    // interval, shortened by 0.5 s per stage number down to 4 s, and one plane per wave, growing
    // by 0.3 per stage number up to 3.
    void SetUp() override {
        EnemyMgrFixture::SetUp();
        Tune(10.f, 0.5f, 4.f, 1, 0.3f, 3);
        Play(EmptyStage());
    }
    void Tune(float interval, float decrease, float minInterval, int count, float increase, int maxCount) {
        stage->planeIntervalTime = interval;
        stage->decreasePlaneIntervalTime = decrease;
        stage->minPlaneIntervalTime = minInterval;
        stage->SpawnNumberOfPlanesAtOnce = count;
        stage->IncreaseSpawnNumberOfPlanesAtOnce = increase;
        stage->maxSpawnNumberOfPlanesAtOnce = maxCount;
    }
    // Stone positions are measured against a camera's viewport, so the tests that let stones spawn
    // make this one first.
    Camera* MakeCamera() {
        GameObject* go = MakeObject("Main Camera");
        go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    }
    // Takes `n` copies out of the enemy pool, as live planes would be.
    void TakeOut(int n) {
        // The copies are activated by hand and stay out until something pushes them back, so they
        // count towards PlanesOut and towards the plane cap.
        for (int i = 0; i < n; ++i) mgr->enemyObjPool->Pop()->SetActive(true);
    }
    // Forgets the stage's pools so that the next start makes them afresh.
    void DropPools() {
        for (const char* name : {"Enemy", "EnemyDieParticle", "CoinEffect", "DiamondEffect"})
            pools->DestroyPool(name);
        Step();
    }
    // The moments (seconds after `from`) at which planes left the pool, with how many, until `until`.
    std::vector<std::pair<float, int>> PlaneWaves(float from, float until) {
        // Works by comparing PlanesOut before and after each step. Planes already out at the call
        // are the baseline and are not reported, a step without a change adds no entry, and planes
        // going back would show up as a negative count.
        std::vector<std::pair<float, int>> waves;
        int out = PlanesOut();
        while (Time::time() - from < until) {
            Step(kDt);
            int now = PlanesOut();
            if (now != out) waves.emplace_back(Time::time() - from, now - out);
            out = now;
        }
        return waves;
    }
    // The first arrival of each special planet, in seconds after `from`, stepping until `until`.
    std::map<std::string, float> FirstArrivals(float from, float until) {
        while (Time::time() - from < until) Step(kDt);
        // Arrivals are recorded in order of time, so the first entry kept for a name is its
        // earliest. Those from before `from` are skipped, which lets a test measure a continue
        // without clearing the list. A planet that never came has no key.
        std::map<std::string, float> first;
        for (const Arrival& a : arrivals)
            if (a.time >= from && !first.count(a.name)) first[a.name] = a.time - from;
        return first;
    }
};

TEST_F(EnemyMgrTimedSpawnTest, TheStartMakesTheStagesPoolsWithTheEnemyOfItsWorld) {
    struct Case {
        int stageNum;
        const char* enemy;
        bool stones;
    };
    const Case cases[] = {
        {0, "Plane", false}, {15, "Plane2", false}, {20, "Stone", true}, {39, "Stone2", true}};
    // The pools are named alike whatever the stage, so each case ends play and then drops them;
    // otherwise the next stage number would meet the enemy pool of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageNum);
        stage->currentStageNum = c.stageNum;
        StartRun();
        ASSERT_TRUE(mgr->enemyObjPool);
        EXPECT_EQ(mgr->enemyObjPool->pref.name, c.enemy);
        EXPECT_EQ(mgr->isStone, c.stones);
        // The pool must be the very object registered under "Enemy", not merely one with the same
        // prefab.
        EXPECT_EQ(pools->PoolDic().at("Enemy").get(), mgr->enemyObjPool.get());
        std::pair<ObjectPool*, int> expected[] = {{mgr->enemyObjPool.get(), 20},
                                                  {mgr->enemyDieParticlePool.get(), 20},
                                                  {mgr->coinEffectPool.get(), 10},
                                                  {mgr->diamondEffectPool.get(), 10}};
        for (auto [pool, count] : expected) {
            ASSERT_NE(pool, nullptr);
            EXPECT_EQ(pool->allPoolCnt, count) << pool->gameObject()->name;
        }
        EXPECT_EQ(mgr->enemyDieParticlePool->gameObject()->name, "EnemyDieParticle");
        EndPlay();
        DropPools();
    }
}

TEST_F(EnemyMgrTimedSpawnTest, PlaneWavesFollowTheStageTuning) {
    struct Case {
        int stageNum;
        int planes;
        float cycle;
    };
    // A cycle is the tuned interval plus the 1.5 s lead-in that also precedes the first wave.
    // Stage 0: 10 + 1.5 = 11.5. Stage 3: 10 - 1.5 + 1.5 = 10. Stage 10: 10 - 5 + 1.5 = 6.5. Stage
    // 14 would give 10 - 7 = 3, so the floor of 4 applies: 4 + 1.5 = 5.5.
    const Case cases[] = {
        {0, 1, 11.5f},
        {3, 1, 10.f},   // 0.3 × 3 = 0.9 adds no plane
        {10, 3, 6.5f},  // 1 + 3 = 4, capped at 3
        {14, 3, 5.5f},  // the interval's floor of 4 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageNum);
        stage->currentStageNum = c.stageNum;
        float start = Time::time();
        StartRun();
        // The window covers the first wave at 1.5 s, two more cycles and half a second of slack,
        // so exactly three waves fit. For stage 0 that is 25 s, with waves at 1.5, 13 and 24.5.
        auto waves = PlaneWaves(start, 1.5f + 2.f * c.cycle + 0.5f);
        ASSERT_EQ(waves.size(), 3u);
        for (size_t i = 0; i < waves.size(); ++i) {
            EXPECT_NEAR(waves[i].first, 1.5f + c.cycle * static_cast<float>(i), 0.06f) << i;
            EXPECT_EQ(waves[i].second, c.planes) << i;
        }
        EndPlay();
        DropPools();
    }
}

TEST_F(EnemyMgrTimedSpawnTest, APlaneLeavesFromAPlaneSpawnPointInTheStageFramingWithThePools) {
    Play(EmptyStage(CameraMode::Far));
    // The pools are made directly, without a start, so no timer adds planes to the ones spawned by
    // hand.
    mgr->CreateEnemyPool();
    std::set<float> xs;
    // Twenty spawns use up the 20 pooled copies. With two points to draw from, the chance that all
    // land on the same side is about one in half a million.
    for (int i = 0; i < 20; ++i) mgr->SpawnEnemyPlane();
    ASSERT_EQ(PlanesOut(), 20);
    for (Transform* t : mgr->enemyObjPool->transform()->children()) {
        GameObject* plane = t->gameObject();
        // Copies at rest in the pool are children too, and have no spawn position to check.
        if (!plane->activeSelf()) continue;
        Vector3 at = plane->transform()->position();
        xs.insert(at.x);
        EXPECT_FLOAT_EQ(std::fabs(at.x), 6.f);  // (±4, 6) × 1.5
        EXPECT_FLOAT_EQ(at.y, 9.f);
        EXPECT_FLOAT_EQ(at.z, 0.f);
        EXPECT_FLOAT_EQ(plane->transform()->rotation(), 30.f);
        auto* enemy = plane->GetComponent<Enemy>();
        EXPECT_EQ(enemy->pool.get(), mgr->enemyObjPool.get());
        EXPECT_EQ(enemy->pool2.get(), myPlanePool);
        EXPECT_EQ(enemy->particlePool.get(), mgr->enemyDieParticlePool.get());
    }
    EXPECT_EQ(xs.size(), 2u) << "both spawn points are used";
}

TEST_F(EnemyMgrTimedSpawnTest, AtMostThirtyPlanesAreOutWhileStonesAreNeverCapped) {
    // An interval of 1 s plus the 1.5 s lead-in gives a 2.5 s cycle with three enemies a wave, so
    // waves fall at 1.5, 4 and 6.5 s within the 7 s watched below.
    Tune(1.f, 0.f, 1.f, 3, 0.f, 3);
    MakeCamera();
    for (int stageNum : {0, 20}) {
        bool stones = stageNum == 20;
        SCOPED_TRACE(stones ? "stones" : "planes");
        stage->currentStageNum = stageNum;
        float start = Time::time();
        StartRun();
        // Taken out before PlaneWaves reads its baseline, so the 29 are not reported as a wave.
        // The first wave of three is then cut to one, as 29 + 1 = 30, and later waves change
        // nothing and leave no entry.
        TakeOut(29);
        auto waves = PlaneWaves(start, 1.5f + 2.5f * 2.f + 0.5f);
        std::vector<int> counts;
        for (auto& wave : waves) counts.push_back(wave.second);
        if (stones)
            EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
        else
            EXPECT_EQ(counts, (std::vector<int>{1})) << "the 30th plane, then none";
        EndPlay();
        DropPools();
    }
}

TEST_F(EnemyMgrTimedSpawnTest, StonesStartAcrossTheTopEdgeOfTheScreenUpToFourUnitsAboveIt) {
    Camera* camera = MakeCamera();
    // Off the origin, so stones placed around the world's centre instead of the camera's view
    // would fall outside the expected edges.
    camera->transform()->SetPosition({1.f, 2.f, -10.f});
    stage->currentStageNum = 20;
    mgr->CreateEnemyPool();
    // Viewport coordinates run from 0 to 1, with y = 1 at the top, so these two points are the top
    // corners of the screen.
    Vector3 left = camera->ViewportToWorldPoint({0.f, 1.f, 0.f});
    Vector3 right = camera->ViewportToWorldPoint({1.f, 1.f, 0.f});
    ASSERT_LT(left.x, right.x);
    std::set<int> heights;
    bool leftHalf = false, rightHalf = false;
    // With five possible heights, a hundred draws make it practically certain that each one turns
    // up and that both halves of the screen are hit.
    for (int i = 0; i < 100; ++i) mgr->SpawnEnemyStone();
    ASSERT_EQ(PlanesOut(), 100) << "stones grow the pool as needed";
    for (Transform* t : mgr->enemyObjPool->transform()->children()) {
        if (!t->gameObject()->activeSelf()) continue;
        Vector3 at = t->position();
        EXPECT_GE(at.x, left.x);
        EXPECT_LE(at.x, right.x);
        float above = at.y - left.y;
        // The height above the edge is a whole number of units, which is what makes the set of
        // integers below a fair comparison.
        EXPECT_FLOAT_EQ(above, std::round(above));
        heights.insert(static_cast<int>(std::round(above)));
        leftHalf = leftHalf || at.x < (left.x + right.x) / 2.f;
        rightHalf = rightHalf || at.x > (left.x + right.x) / 2.f;
    }
    EXPECT_EQ(heights, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(leftHalf && rightHalf);
}

TEST_F(EnemyMgrTimedSpawnTest, EachRewardPlanetComesOnItsOwnTimerAtItsSpawnPoints) {
    struct Row {
        const char* name;
        float minSeconds, maxSeconds;  // whole seconds drawn from [min, max]
        std::set<std::pair<float, float>> points;
    };
    // The Far framing scales positions by 1.5, so (±3, 1) becomes (±4.5, 1.5). These values are
    // exact in binary, which lets the set lookup below compare floats directly.
    const std::set<std::pair<float, float>> bonusPoints{{-4.5f, 1.5f}, {4.5f, 1.5f}};  // × 1.5
    const Row rows[] = {
        {"BonusPlanet", 30.f, 39.f, bonusPoints},
        {"Randombox", 30.f, 49.f, bonusPoints},
        {"RecoveryPlanet", 40.f, 49.f, bonusPoints},
        {"PowerUpPlanet", 60.f, 79.f, {{0.f, 6.f}}},
    };
    Play(EmptyStage(CameraMode::Far));
    std::map<std::string, std::set<float>> waits;
    // Fixed seeds keep every run repeatable, while forty of them give the random waits and points
    // room to vary.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        arrivals.clear();
        float start = Time::time();
        StartRun();
        // The longest wait is 79 s, so 85 s is enough for each of the four planets to come at
        // least once.
        auto first = FirstArrivals(start, 85.f);
        for (const Row& row : rows) {
            ASSERT_TRUE(first.count(row.name)) << row.name;
            // One frame before the first wait, and the frame in which the wait ends.
            float wait = first[row.name] - kDt;
            EXPECT_GE(wait, row.minSeconds - 0.01f) << row.name;
            EXPECT_LE(wait, row.maxSeconds + kDt + 0.01f) << row.name;
            // Rounded to whole seconds, so that step and float error cannot pass for a differently
            // drawn wait.
            waits[row.name].insert(std::round(wait));
        }
        for (const Arrival& a : arrivals)
            for (const Row& row : rows)
                if (a.name == row.name) {
                    EXPECT_TRUE(row.points.count({a.position.x, a.position.y})) << a.name;
                }
        // Two waits of at most 39 s make 78 s, so a repeating timer must deliver a second bonus
        // planet within the 85 s.
        EXPECT_GE(Count("BonusPlanet"), 2) << "the timer goes on after a spawn";
        EndPlay();
    }
    // A fixed wait would leave a single value in the set after all the seeds.
    for (const Row& row : rows) EXPECT_GT(waits[row.name].size(), 1u) << row.name << ": the wait is drawn";
}

TEST_F(EnemyMgrTimedSpawnTest, TheRecoveryTimerIsShortenedByTheIncreaseSpawnRecoveryAbility) {
    struct Case {
        const char* name;
        std::optional<std::array<float, 3>> ability;  // default value, upgrade value, level
        float minSeconds, maxSeconds;
    };
    // The wait is divided by the ability's value as a percentage. At 200 the range 40 to 49
    // becomes 20 to 24.5, and 100 + 50 x 2 comes to the same 200. At 400 it becomes 10 to 12.25,
    // so the result need not be a whole second.
    const Case cases[] = {
        {"not held", std::nullopt, 40.f, 49.f},
        {"value 200", std::array<float, 3>{200.f, 0.f, 0.f}, 20.f, 24.5f},
        {"value 100 + 50 x 2", std::array<float, 3>{100.f, 50.f, 2.f}, 20.f, 24.5f},
        {"value 400", std::array<float, 3>{400.f, 0.f, 0.f}, 10.f, 12.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one ability store, so what the previous case held must go first.
        abilities->held.clear();
        if (c.ability)
            abilities->Hold(AbilityFileName::IncreaseSpawnRecovery, (*c.ability)[0], (*c.ability)[1],
                            static_cast<int>((*c.ability)[2]));
        arrivals.clear();
        float start = Time::time();
        StartRun();
        auto first = FirstArrivals(start, c.maxSeconds + 1.f);
        ASSERT_TRUE(first.count("RecoveryPlanet"));
        float wait = first["RecoveryPlanet"] - kDt;
        EXPECT_GE(wait, c.minSeconds - 0.01f);
        EXPECT_LE(wait, c.maxSeconds + kDt + 0.01f);
        EndPlay();
    }
}

TEST_F(EnemyMgrTimedSpawnTest, TheEndOfPlayStopsEveryTimerAndAContinueStartsThemOver) {
    Tune(2.f, 0.f, 2.f, 1, 0.f, 1);  // a plane at 1.5, 5, 8.5, ...
    float start = Time::time();
    StartRun();
    Advance(1.6f, kDt);
    EXPECT_EQ(PlanesOut(), 1);
    // Advances by what is left up to 4.9 s after the start, just short of the wave due at 5 s,
    // whatever the earlier steps added up to.
    Advance(4.9f - (Time::time() - start), kDt);
    // These 0.2 s cross the wave due at 5 s before the clear event is raised, so the flag alone
    // has to hold that plane back.
    stage->endStage = true;  // the stage has ended; its event comes 0.2 s later
    Advance(0.2f, kDt);
    EXPECT_EQ(PlanesOut(), 1) << "no plane after the end";
    stage->StageClearEvent.Raise();
    // Longer than the longest planet wait of 79 s, so a timer still running would have delivered
    // by now.
    Advance(80.f, kDt);
    EXPECT_EQ(PlanesOut(), 1);
    EXPECT_TRUE(arrivals.empty()) << "no special planet either";

    float resumed = Time::time();
    ContinuePlay();
    // Stops just before the 1.5 s lead-in ends; the next 0.1 s crosses it. The plane from the
    // first run is still out, so the count goes from 1 to 2.
    Advance(1.45f, kDt);
    EXPECT_EQ(PlanesOut(), 1) << "the plane waves start over from their first step";
    Advance(0.1f, kDt);
    EXPECT_EQ(PlanesOut(), 2);
    auto first = FirstArrivals(resumed, 81.f);
    // Resumed timers would fire much sooner, since over 80 s have passed since the first start.
    // Should the planet not come at all, the lookup yields 0 and the check fails as well.
    EXPECT_GE(first["BonusPlanet"], 30.f) << "the timers start over rather than resume";
    EXPECT_EQ(first.size(), 4u);
}

TEST_F(EnemyMgrTimedSpawnTest, TheFirstRunTutorialHasNoRewardPlanetsUntilAContinue) {
    SecurePrefs::Default().SetBool("IsTutorialFirst", true);
    float start = Time::time();
    StartRun();
    // The 85 s exceed every planet's longest wait, so an empty result means that the timers do not
    // run, not that they are slow.
    EXPECT_TRUE(FirstArrivals(start, 85.f).empty());
    EXPECT_GT(PlanesOut(), 0) << "the plane waves run in the tutorial";
    EndPlay();
    float resumed = Time::time();
    // The test leaves the tutorial setting as it is, so the planets must come back through the
    // continue itself.
    ContinuePlay();
    EXPECT_EQ(FirstArrivals(resumed, 85.f).size(), 4u);
}

TEST_F(EnemyMgrTimedSpawnTest, CoinsAndDiamondsFlyFromTheTargetToTheirCounter) {
    struct Case {
        const char* name;
        bool diamond;
    };
    const Case cases[] = {{"coin", false}, {"diamond", true}};
    Transform* target = MakeObject("Target")->transform();
    target->SetPosition({1.5f, -2.f, 0.f});
    auto fly = [&](const Case& c) {
        if (c.diamond)
            mgr->DiamondEffect(target);
        else
            mgr->CoinEffect(target);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fly(c);
        EXPECT_TRUE(Logged("pool is not made")) << "no pool before the start: nothing flies";
    }
    mgr->CreateEnemyPool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pool and counter are picked per case, so a coin flight that used the diamond's pool or
        // flew to its counter would fail.
        ObjectPool* pool = (c.diamond ? mgr->diamondEffectPool : mgr->coinEffectPool).get();
        Transform* counter = (c.diamond ? mgr->diamondImage : mgr->coinImage).get();
        fly(c);
        ASSERT_EQ(pool->UsingPoolCnt(), 1);
        GameObject* flight = nullptr;
        // Exactly one copy is in use, so the active child found here is the flight just launched.
        for (Transform* t : pool->transform()->children())
            if (t->gameObject()->activeSelf()) flight = t->gameObject();
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->transform()->position(), target->position());
        auto* move = flight->GetComponent<ParticleMove>();
        EXPECT_EQ(move->objPool.get(), pool);
        EXPECT_EQ(move->targetTr.get(), counter);
        Advance(1.1f);
        EXPECT_EQ(pool->UsingPoolCnt(), 0) << "the flight went back to its own pool";
    }
}

TEST_F(EnemyMgrTimedSpawnTest, TryOutPlanesComeEveryThreeSecondsWhileTheTryOutRuns) {
    Play(EmptyStage(CameraMode::Far));  // the try-out points are not framed
    auto* preview = MakeWith<PreviewMgr>("PreviewMgr");
    // Set before the routine starts, because the routine runs on only while the try-out does.
    preview->isPreview = true;
    auto* host = MakeWith<Arrives>("TryOutHost");
    // The first plane comes with the start of the routine, before any time has passed; the next is
    // due 3 s later.
    host->StartRoutine(mgr->PreviewPlaneSpawn());
    ASSERT_TRUE(mgr->enemyObjPool) << "the try-out makes the pools";
    EXPECT_EQ(PlanesOut(), 1);
    for (Transform* t : mgr->enemyObjPool->transform()->children())
        if (t->gameObject()->activeSelf()) {
            // Under the Far framing a scaled point would be (3, 12), so the plain (2, 8) shows
            // that the factor of 1.5 is not applied.
            EXPECT_EQ(t->position(), Vector3(2.f, 8.f, 0.f));
            EXPECT_FLOAT_EQ(t->rotation(), 45.f);
        }
    Advance(2.9f);
    EXPECT_EQ(PlanesOut(), 1);
    Advance(0.2f);
    EXPECT_EQ(PlanesOut(), 2);
    // 2 + 17 = 19, so the spawn at 6 s brings the count to 20 and the one at 9 s finds no room.
    TakeOut(17);
    Advance(3.f);
    EXPECT_EQ(PlanesOut(), 20);
    Advance(3.f);
    EXPECT_EQ(PlanesOut(), 20) << "at most 20 during the try-out";
    preview->isPreview = false;
    // Returning a plane makes room below the cap. Without that, a routine still running would also
    // leave the count unchanged; the 6 s that follow would hold two spawns.
    mgr->enemyObjPool->Push(mgr->enemyObjPool->transform()->GetChild(0)->gameObject());
    Advance(6.f);
    EXPECT_EQ(PlanesOut(), 19) << "the routine ended with the try-out";
}

TEST_F(EnemyMgrTimedSpawnTest, ADeactivatedSpawnerNoLongerAnswersTheStartButton) {
    // Switching the spawner off drops its hold on the start button, and switching it on again does
    // not restore it, so the start makes no pools.
    mgr->gameObject()->SetActive(false);
    mgr->gameObject()->SetActive(true);
    Step();
    StartRun();
    EXPECT_FALSE(mgr->enemyObjPool);
    EXPECT_TRUE(pools->PoolDic().empty());
}

// A spawner built before the stage hub and the buttons (as a scene may be) wires itself when it starts.
class EnemyMgrWiringTest : public HeadlessFixture {};

TEST_F(EnemyMgrWiringTest, ASpawnerBuiltBeforeTheStageHubWiresItselfAtStart) {
    // Made ahead of the buttons, the pool manager and the stage, so none of them exists yet when
    // the spawner is created.
    auto* mgr = MakeWith<EnemyMgr>("EnemyMgr");
    auto* buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
    MakeWith<PoolMgr>("PoolMgr");
    StageScene scene = StageScene::Make(1);
    mgr->enemyPlanePref =
        Template{.name = "Plane", .build = [](GameObject& go) { go.AddComponent<StillPlane>(); }};
    // The spawner's start runs in this step. The button event has to come after it, or nothing
    // would be listening yet.
    Step();
    buttons->OnStartButtonClickEvent.Raise();
    EXPECT_TRUE(mgr->enemyObjPool);
    // The flag goes up before the event, the same order as at the end of a stage in the test of
    // the timers above.
    scene.stage->endStage = true;
    scene.stage->StageClearEvent.Raise();
    EXPECT_FALSE(mgr->IsRoutineRunning("Spawn"));
}

}  // namespace
