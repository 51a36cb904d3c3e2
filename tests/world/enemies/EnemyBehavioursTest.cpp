// Enemy planet behaviours: teleporting between free grid cells, the random and the moving core, the
// orbit, and the hangar try-out reset; each pauses while the planet's turret aim is frozen.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/stage/PlanetStageGroup.h"
#include "engine/render/Material.h"
#include "tests/world/fixtures/EnemyTurretFixture.h"
#include "world/enemies/RandomCenterEnemy.h"
#include "world/enemies/RestorePreviewEnemy.h"
#include "world/enemies/RotateAroundEnemy.h"
#include "world/enemies/RotateCenterEnemy.h"
#include "world/enemies/TeleportEnemy.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {

using TestPieces::PieceSpec;

// Checks what enemy planets do besides shooting, by attaching one behaviour to a fixture planet
// and letting simulated time run. Behaviours on the planet are added in the extra callback of
// MakeTurretPlanet, so that their fields are set before they start. Teleport tests follow the
// cells of a stage wave, core tests the isCenter flags and the planet's centerPlanet list, orbit
// tests the pivot's angle. Freezes come from the aim's DontMove, and the behaviours differ in what
// they do with a deadline that passes meanwhile: a warp is skipped and a new wait drawn, while a
// core move is made up for when the freeze ends.
Color OriginColor(Destructible* piece) {
    return piece->sr->material()->GetColor("_OriginColor");
}

void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

// --- Teleport ------------------------------------------------------------------------------------------

class TeleportEnemyTest : public EnemyTurretFixture {
  protected:
    // One wave: initial cells (0, 0) held by the planet and (0, 1) taken by another, and the relay cells
    // given; a grid of 2 x 11 points, point i at (i, 1) except those moved by `points`.
    struct Scene {
        // Keeps the wave alive: wave, Held() and Other() all refer into this group, so it has to
        // live as long as the scene.
        std::shared_ptr<PlanetStageGroup> group;
        PlanetStage* wave = nullptr;
        TurretPlanet planet;
        TeleportEnemy* teleport = nullptr;
        // Means initial cell 0, not the cell the planet holds at the moment. After a warp this
        // cell is expected to be empty.
        StagePlanet& Held() const { return wave->initPlanets[0]; }
        StagePlanet& Other() const { return wave->initPlanets[1]; }
    };

    // The stage, its cells, the grid points and the framing are all in place before the planet is
    // made, so the behaviour finds a complete stage when it starts. Points are changed after the
    // loop because their index must exist first.
    Scene Make(std::vector<StagePlanet> relayCells, std::vector<std::pair<int, Vector3>> points = {},
               CameraMode mode = CameraMode::Default) {
        Scene s;
        s.group = std::make_shared<PlanetStageGroup>();
        s.group->cameraMode = mode;
        s.group->stageGroup.push_back(
            PlanetStage(0, 0, 0, 0, 1.f,
                        {StagePlanet{.coordinate = {0, 0}}, StagePlanet{.coordinate = {0, 1}}}, relayCells));
        stage->SetCurrentPlanetStage(s.group);
        s.wave = s.group->GetCurrentPlanetStageWave();
        // Both initial cells are marked as taken, which leaves the relay cells as the only
        // possible free ones.
        s.Held().Filled();
        s.Other().Filled();
        // Cell (x, y) uses point 11x + y, so the index counts up one column before the next
        // begins: (0, 1) is point 1 and (1, 2) is point 13.
        for (int i = 0; i < 2 * EnemyMgr::kGridRows; ++i) {
            GameObject* point = MakeObject("Point" + std::to_string(i));
            point->transform()->SetPosition({static_cast<float>(i), 1.f, 0.f});
            mgr->enemyPlanetSpawnPoints.push_back(point->transform());
        }
        for (auto& [index, position] : points) mgr->enemyPlanetSpawnPoints[index]->SetPosition(position);
        auto* framing = MakeWith<PlanetSpawnPoint>("Framing");
        // The far framing is 7.5 / 5 = 1.5 times the default one, and grid points scale by that
        // ratio: (2, 4) becomes (3, 6).
        framing->spawnPoints = {{CameraMode::Default, 5.f}, {CameraMode::Far, 7.5f}};
        mgr->planetSpawnPoint = framing;

        s.planet = MakeTurretPlanet(
            {.sets = 0, .position = {0.f, 1.f, 0.f}, .extra = [&](GameObject& root, TurretPlanet& made) {
                 s.teleport = root.AddComponent<TeleportEnemy>();
                 s.teleport->effect = made.hit;
                 s.teleport->targetTr = root.transform();
             }});
        // Tells the behaviour which cell to give back when it warps or is destroyed. The address
        // lies in the wave, not in the Scene, so it stays valid when s is returned.
        s.teleport->selectedStagePlanet = &s.Held();
        return s;
    }
    static Vector3 At(const Scene& s) { return s.planet.root->transform()->position(); }
};

// GetEmptyPos also answers (0, 0) when no cell is free, so a free cell whose point lies at the
// origin cannot be told from that by position. The third case requires the warp to happen there
// all the same, and the check on selectedStagePlanet proves that the cell changed hands.
TEST_F(TeleportEnemyTest, AWarpTakesTheFreeCellAndFreesTheHeldOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, Vector3>> points;
        CameraMode mode;
        Vector3 expected;
    };
    // The free relay cell (1, 2) stands at grid point 2 + 11 = 13.
    const Case cases[] = {
        {"default framing", {}, CameraMode::Default, {13.f, 1.f, 0.f}},
        {"a far framing scales the grid point",
         {{13, Vector3{2.f, 4.f, 0.f}}},
         CameraMode::Far,
         {3.f, 6.f, 0.f}},
        {"a grid point at the origin is a cell like any other",
         {{13, Vector3{0.f, 0.f, 0.f}}},
         CameraMode::Default,
         {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Scene s = Make({StagePlanet{.coordinate = {1, 2}}}, c.points, c.mode);
        StagePlanet& free = s.wave->spawnPoints[0];
        Advance(9.9f);
        EXPECT_EQ(At(s), (Vector3{0.f, 1.f, 0.f})) << "no warp before 10 s";
        // Reaches 14.2 s, past the latest moment for the first warp.
        Advance(4.3f);
        EXPECT_NEAR(At(s).x, c.expected.x, 1e-4f);
        EXPECT_NEAR(At(s).y, c.expected.y, 1e-4f);
        EXPECT_EQ(s.teleport->selectedStagePlanet, &free);
        EXPECT_FALSE(free.IsEmpty());
        EXPECT_TRUE(s.Held().IsEmpty());
        EXPECT_FALSE(s.Other().IsEmpty()) << "a taken cell is never a candidate";
    }
}

TEST_F(TeleportEnemyTest, WithNoFreeCellThePlanetStaysAndKeepsItsCell) {
    // The relay cell is created as taken, so together with the two filled initial cells no
    // candidate remains.
    Scene s = Make({StagePlanet{.coordinate = {1, 0}, .isEmpty = false}});
    EXPECT_EQ(s.teleport->GetEmptyPos(), (Vector2{0.f, 0.f}));
    // Long enough for two waits to end, so the planet has to stay put more than once.
    Advance(30.f);
    EXPECT_EQ(At(s), (Vector3{0.f, 1.f, 0.f}));
    EXPECT_EQ(s.teleport->selectedStagePlanet, &s.Held());
    EXPECT_FALSE(s.Held().IsEmpty()) << "no planet is left without its cell";
    EXPECT_FALSE(s.wave->spawnPoints[0].IsEmpty());
}

// The first wait ends between 10 and 14 s, inside the freeze that lasts until 20 s. Its warp is
// dropped rather than postponed, and the next wait starts from there, so the warp comes by 14 + 14
// = 28 s. The check at 28.2 s lies just behind that.
TEST_F(TeleportEnemyTest, AFrozenPlanetSkipsItsWarpAndDrawsANewWait) {
    Scene s = Make({StagePlanet{.coordinate = {1, 2}}});
    s.planet.aim->DontMove(20.f);
    Advance(19.9f);
    EXPECT_EQ(At(s), (Vector3{0.f, 1.f, 0.f}));
    EXPECT_FALSE(s.Held().IsEmpty());
    EXPECT_TRUE(s.wave->spawnPoints[0].IsEmpty());
    Advance(8.3f);  // the second wait, drawn when the first ended frozen, is over by 28 s
    EXPECT_EQ(s.teleport->selectedStagePlanet, &s.wave->spawnPoints[0]);
}

TEST_F(TeleportEnemyTest, DestroyingThePlanetFreesItsCell) {
    Scene s = Make({StagePlanet{.coordinate = {1, 2}}});
    // Lets the behaviour start but stays far below the 10 s before a warp, so the planet still
    // holds its initial cell.
    Advance(1.f);
    Destroy(s.planet.root);
    // The cell is checked after a step, by which time the destruction has gone through.
    Step();
    EXPECT_TRUE(s.Held().IsEmpty());
    EXPECT_FALSE(s.Other().IsEmpty());
}

// --- Random and moving cores ---------------------------------------------------------------------------

class EnemyCoreTest : public EnemyTurretFixture {
  protected:
    // A ring piece and three core candidates (the first marked as the authored core).
    static std::vector<PieceSpec> Pieces() {
        // The order matters: Candidates picks pieces 1 to 3 by index and leaves out the ring at 0.
        return {{.name = "Ring", .size = 64},
                {.name = "C0", .size = 32, .isCenter = true},
                {.name = "C1", .size = 32},
                {.name = "C2", .size = 32}};
    }
    static std::vector<Ref<Destructible>> Candidates(const TurretPlanet& p) {
        return {p.pieces[1], p.pieces[2], p.pieces[3]};
    }
    // Counts over all pieces, the ring included, so a core flag left on the authored core or set
    // outside the candidates shows up as well.
    static int CoreCount(const TurretPlanet& p) {
        int n = 0;
        for (Destructible* piece : p.pieces) n += piece->isCenter ? 1 : 0;
        return n;
    }
};

TEST_F(EnemyCoreTest, ARandomCorePlanetMakesOneCandidateItsOnlyCore) {
    std::set<std::string> names;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        TearDown();
        SetUp();
        Random::InitState(seed);
        TurretPlanet p = MakeTurretPlanet(
            {.sets = 0, .pieces = Pieces(), .extra = [](GameObject& root, TurretPlanet& made) {
                 auto* random = root.AddComponent<RandomCenterEnemy>();
                 random->centers = Candidates(made);
                 random->enemyPlanet = made.planet;
             }});
        // No step comes before this check: the core must already be chosen when MakeTurretPlanet
        // returns. A count of 1 also means that C0 lost its authored flag whenever another
        // candidate was drawn.
        ASSERT_EQ(CoreCount(p), 1);
        ASSERT_EQ(p.planet->centerPlanet.size(), 1u);
        EXPECT_TRUE(p.planet->centerPlanet[0]->isCenter);
        EXPECT_FALSE(p.pieces[0]->isCenter);
        names.insert(p.planet->centerPlanet[0]->gameObject()->name);
    }
    // Twelve seeds have to reach all three candidates, the authored one among them.
    EXPECT_EQ(names, (std::set<std::string>{"C0", "C1", "C2"}));
}

class RotateCenterTest : public EnemyCoreTest {
  protected:
    // The base SetUp comes first because the planet is built in the world it prepares. The tests
    // below share p and mover.
    void SetUp() override {
        EnemyCoreTest::SetUp();
        p = MakeTurretPlanet(
            {.sets = 0, .pieces = Pieces(), .extra = [this](GameObject& root, TurretPlanet& made) {
                 mover = root.AddComponent<RotateCenterEnemy>();
                 mover->centers = Candidates(made);
                 mover->enemyPlanet = made.planet;
             }});
    }
    // Follows the mover's current choice, so a test that compares across time has to store the
    // pointer first.
    Destructible* Core() const { return mover->selectedCenter.get(); }
    // Returns a copy of the list. Shutting a candidate off removes it from mover->centers, so a
    // loop that makes holes must not walk that list itself.
    std::vector<Destructible*> Dark() const {
        std::vector<Destructible*> out;
        for (const Ref<Destructible>& c : mover->centers)
            if (c.get() != Core()) out.push_back(c.get());
        return out;
    }
    static void Hole(Destructible* piece) { piece->MakeAHole({0.f, 0.f}, 0.05f); }

    TurretPlanet p;
    RotateCenterEnemy* mover = nullptr;
};

TEST_F(RotateCenterTest, TheFirstCoreIsLitAtOnceAndMovesEveryFourToSevenSeconds) {
    Step();
    ASSERT_NE(Core(), nullptr);
    EXPECT_EQ(CoreCount(p), 1);
    EXPECT_TRUE(Core()->isCenter);
    ASSERT_EQ(p.planet->centerPlanet.size(), 1u);
    EXPECT_EQ(p.planet->centerPlanet[0].get(), Core());
    // The candidates that are not the core wear kLitColor from the first step, while the core's
    // own kCoreColor is checked 0.6 s later.
    for (Destructible* dark : Dark()) ExpectColor(OriginColor(dark), RotateCenterEnemy::kLitColor);
    Advance(0.6f);
    ExpectColor(OriginColor(Core()), RotateCenterEnemy::kCoreColor);

    Destructible* first = Core();
    // Stops at about 3.9 s, and the next advance at about 7.2 s. A second move cannot come before
    // 4 + 4 = 8 s, so the core has moved exactly once and cannot be back where it began.
    Advance(3.3f);
    EXPECT_EQ(Core(), first) << "not before 4 s";
    Advance(3.3f);
    EXPECT_NE(Core(), first) << "by 7 s the core has moved";
    EXPECT_EQ(CoreCount(p), 1);
    EXPECT_FALSE(first->isCenter);
}

TEST_F(RotateCenterTest, AHitOnADarkCandidateShutsItOffWithoutKillingThePlanet) {
    Advance(0.2f);  // past the pieces' activation window
    Destructible* dark = Dark()[0];
    Hole(dark);
    EXPECT_EQ(mover->centers.size(), 2u);
    EXPECT_FALSE(p.death->isDestroy);
    Advance(0.6f);
    ExpectColor(OriginColor(dark), RotateCenterEnemy::kShutColor);
    // The second hole lies beside the first. A piece already shut off must not take another
    // candidate out of the list or count as a hit on the core.
    dark->MakeAHole({0.1f, 0.f}, 0.05f);
    EXPECT_EQ(mover->centers.size(), 2u) << "a shut-off piece is shut off once";
    EXPECT_FALSE(p.death->isDestroy);
}

TEST_F(RotateCenterTest, AHoleInTheLitCoreKillsThePlanet) {
    Advance(0.2f);
    Hole(Core());
    // Holds without a step, so the planet dies within the call that makes the hole.
    EXPECT_TRUE(p.death->isDestroy);
}

TEST_F(RotateCenterTest, WithEveryOtherCandidateShutOffTheCoreStaysLit) {
    Advance(0.2f);
    Destructible* core = Core();
    for (Destructible* dark : Dark()) Hole(dark);
    // Spans at least two rounds of 7 s at most. With one candidate left there is nowhere to move,
    // and the core must neither go out nor be dropped.
    Advance(20.f);
    EXPECT_EQ(Core(), core);
    EXPECT_TRUE(core->isCenter);
    EXPECT_EQ(CoreCount(p), 1);
    EXPECT_FALSE(p.death->isDestroy);
}

TEST_F(RotateCenterTest, AFrozenPlanetKeepsItsCoreAndMovesItAsTheFreezeEnds) {
    Advance(1.f);
    Destructible* core = Core();
    p.aim->DontMove(10.f);
    // The freeze lasts from 1 s to 11 s, so at 10.9 s the move due between 4 and 7 s has been held
    // back for a while.
    Advance(9.9f);
    EXPECT_EQ(Core(), core);
    // Stops in the very frame of the thaw. A further Advance would hide a move that came late.
    ASSERT_TRUE(StepUntil([&] { return !p.aim->IsFrozen(); }, 0.5f));
    EXPECT_NE(Core(), core) << "the round overdue since 4 to 7 s runs in the frame the freeze ends";
}

// --- Orbit ---------------------------------------------------------------------------------------------

class RotateAroundTest : public EnemyTurretFixture {};

TEST_F(RotateAroundTest, ThePivotTurnsWithScaledTimeUnlessPausedOrFrozen) {
    struct Case {
        const char* name;
        float timeScale;
        bool frozen;
        // At 30 degrees a second a frame turns the pivot by half a degree, so the bounds allow for
        // about a frame more or less.
        float minTurn, maxTurn;  // over one second at 30 degrees a second
    };
    const Case cases[] = {
        {"playing", 1.f, false, 29.f, 30.5f},
        {"half speed", 0.5f, false, 14.f, 15.5f},
        {"paused", 0.f, false, 0.f, 0.f},
        {"frozen", 1.f, true, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RotateAroundEnemy* orbit = nullptr;
        TurretPlanet p = MakeTurretPlanet({.sets = 0, .extra = [&](GameObject& root, TurretPlanet&) {
                                               orbit = root.AddComponent<RotateAroundEnemy>();
                                               orbit->rotateSpeed = 30.f;
                                               orbit->axis =
                                                   GameObject::Create("Axis", root.transform())->transform();
                                           }});
        if (c.frozen) p.aim->DontMove(5.f);
        // Runs before the time scale is set. The paused case accepts exactly 0, so this first step
        // must not turn the pivot.
        Step();
        Time::SetTimeScale(c.timeScale);
        Advance(1.f);
        float turn = orbit->axis->localRotation();
        EXPECT_GE(turn, c.minTurn);
        EXPECT_LE(turn, c.maxTurn);
        if (c.frozen) {
            // Reaches 5.5 s after the freeze of 5 s began, which leaves about half a second of
            // turning, or 15 degrees; 5 is a loose lower bound.
            Advance(4.5f);
            EXPECT_GT(orbit->axis->localRotation(), 5.f) << "it turns again once the freeze ends";
        }
    }
}

// --- Try-out reset -------------------------------------------------------------------------------------

class RestorePreviewEnemyTest : public EnemyTurretFixture {};

TEST_F(RestorePreviewEnemyTest, TheResetHealsEveryPieceAndMountsTheTurretsAgain) {
    TurretPlanet target =
        MakeTurretPlanet({.pieces = {{.name = "Ring", .size = 64}, {.name = "Core", .size = 32}}});
    EnemyEquipment* set = target.sets[0];
    // The loadout is stored in the set itself because the reset is handed nothing but the set and
    // has to mount the same turrets from it.
    set->equipmentInfoes = Loadout(true, false, false, true);
    set->Init();
    auto* reset = MakeWith<RestorePreviewEnemy>("Reset");
    reset->previewPlanetGruop = target.root;
    reset->eEquip = set;
    Advance(0.2f);
    target.pieces[0]->MakeAHole({0.3f, 0.f}, 0.1f);
    target.pieces[1]->gameObject()->SetActive(false);
    // Confirms that the hole removed something; otherwise the full count of 64 x 64 after the
    // reset would prove nothing.
    ASSERT_LT(TestPieces::SolidCount(*target.pieces[0]), 64 * 64);

    reset->RestoreEnemy();
    // Gives the old turrets a step to disappear before the children of the mounts are counted.
    Step();
    EXPECT_EQ(TestPieces::SolidCount(*target.pieces[0]), 64 * 64);
    EXPECT_TRUE(target.pieces[1]->gameObject()->activeSelf());
    // One main and two bottom shooters: the list is rebuilt, not extended to six.
    EXPECT_EQ(set->shooters.size(), 3u);
    EXPECT_EQ(set->mainEquipment->transform()->childCount(), 1) << "the old turret made way for the new";
    EXPECT_EQ(set->bottomEquipment_R->transform()->childCount(), 1);
}

}  // namespace
