// The stage spawner's waves: the grid and its framing, the choice of a free cell for a relay planet, the
// layout of a wave (templates, placement, arming, toughening, warp-in), what each death sets off, the relay
// countdown and the death relay, the recovery on a continue, and nothing placed once play has ended.
#include "world/spawn/EnemyMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "core/tutorial/Tutorial.h"
#include "tests/world/fixtures/EnemyMgrFixture.h"

namespace {

using namespace EnemyMgrTesting;

// A wave cell with only the fields the tests vary: an ordinary, non-boss cell unless told
// otherwise.
StagePlanet Cell(PlanetSize size, Vector2Int at, PlanetProperty property = PlanetProperty::Default,
                 bool boss = false) {
    return StagePlanet{.isBose = boss, .planetSize = size, .planetProperty = property, .coordinate = at};
}

// A stage of one wave (or `waves` copies of it).
std::shared_ptr<PlanetStageGroup> OneWave(PlanetStage wave, float relayInterval = 100.f,
                                          float deathRelay = 100.f, CameraMode mode = CameraMode::Default,
                                          int waves = 1) {
    // Both intervals default to 100 s, far longer than the tests that keep the defaults let the
    // clock run, so no relay planet gets in the way unless a test asks for shorter ones.
    auto group = std::make_shared<PlanetStageGroup>();
    group->planetSpawnIntervalTime = relayInterval;
    group->planetDestroySpawnIntervalTime = deathRelay;
    group->cameraMode = mode;
    for (int i = 0; i < waves; ++i) group->stageGroup.push_back(wave);
    return group;
}

// Registers a small set of planet templates on which the tests draw by name. Play receives the
// names a stage may use, so leaving one out is how a test makes a template unavailable.
class EnemyMgrTest : public EnemyMgrFixture {
  protected:
    void SetUp() override {
        EnemyMgrFixture::SetUp();
        RegisterPlanet({.name = "SmallA"});
        // The second small template gives the random choice something to choose between.
        RegisterPlanet({.name = "SmallB"});
        RegisterPlanet(
            {.name = "MiddleTele", .size = PlanetSize::Middle, .property = PlanetProperty::Teleport});
        RegisterPlanet({.name = "BigPlain", .size = PlanetSize::Big});
        RegisterPlanet({.name = "BigBoss", .size = PlanetSize::Big, .boss = true});
        RegisterPlanet({.name = "Biggest", .size = PlanetSize::Biggest});
    }
    const std::vector<std::string> kAll{"SmallA", "SmallB", "MiddleTele", "BigPlain", "BigBoss", "Biggest"};

    GameObject* PlanetAt(size_t i) { return mgr->enemyPlanets.at(i)->gameObject(); }
    // Raises the death event directly, without any damage, so what follows comes from the handlers
    // attached to that event.
    void Kill(size_t i) { mgr->enemyPlanets.at(i)->destroyPlanet->EnemyPlanetDieEvent.Raise(); }
    size_t Placed() const { return mgr->enemyPlanets.size(); }
};

// A cell is a whole-number point on the grid, which the wider framing stretches. The far mode
// scales by 7.5 / 5 = 1.5, so cell (2, 4) lands at (3, 6).
TEST_F(EnemyMgrTest, AGridCellIsPlacedAtItsPointInTheStageFraming) {
    struct Case {
        CameraMode mode;
        Vector2Int cell;
        Vector2 expected;
    };
    const Case cases[] = {
        {CameraMode::Default, {2, 4}, {2.f, 4.f}},
        {CameraMode::Far, {2, 4}, {3.f, 6.f}},  // 7.5 / 5
        {CameraMode::Far, {0, 10}, {0.f, 15.f}},
        {CameraMode::Default, {1, 0}, {1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell.x << "," << c.cell.y);
        Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f, {Cell(PlanetSize::Small, c.cell)}), 100.f, 100.f, c.mode),
             {"SmallA"});
        // Planets of earlier rows can still be listed, so the test counts from here and reads its
        // own planet at the back of the list.
        size_t before = Placed();
        mgr->SpawnEnemyPlanet();
        ASSERT_EQ(Placed(), before + 1);
        Vector3 at = mgr->enemyPlanets.back()->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_FALSE(Wave().initPlanets[0].IsEmpty());
    }
}

TEST_F(EnemyMgrTest, ACellOffTheGridIsReportedAndLeftEmpty) {
    // Three columns of 11: index 0 + 11 × 3 = 33 is past the end.
    Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f,
                             {Cell(PlanetSize::Small, {3, 0}), Cell(PlanetSize::Small, {0, 0})})),
         {"SmallA"});
    // The bad cell comes first in the wave on purpose of the check below: the valid one after it
    // must still be placed, so a rejected cell costs only itself.
    mgr->SpawnEnemyPlanet();
    EXPECT_EQ(Placed(), 1u);
    EXPECT_TRUE(Wave().initPlanets[0].IsEmpty());
    EXPECT_FALSE(Wave().initPlanets[1].IsEmpty());
    EXPECT_TRUE(Logged("grid cell (3, 0) is not on the grid"));
}

TEST_F(EnemyMgrTest, AFreeCellAtLeastAsBigAsTheDrawnSizeIsTakenAndOnlyThenCounted) {
    // One cell of a wave. `initial` decides whether it goes into the opening cells or the relay
    // cells, and a slot that is not free is marked filled before the call.
    struct Slot {
        PlanetSize size;
        bool free = true;
        bool initial = false;
    };
    struct Case {
        const char* name;
        std::array<int, 4> due;  // small, middle, big, biggest
        std::vector<Slot> slots;
        std::set<PlanetSize> sizes;  // the sizes that may be drawn
        std::set<int> cells;         // the slots that may be taken; none: no slot fits
    };
    using P = PlanetSize;
    // The rows cover the two halves of the choice: which size is drawn from those with a count
    // above zero, and which free cell of at least that size is taken. The sets hold all the
    // outcomes a row allows.
    const Case cases[] = {
        {"a small planet may take a biggest cell", {1, 0, 0, 0}, {{P::Biggest}}, {P::Small}, {0}},
        {"a biggest planet takes only a biggest cell",
         {0, 0, 0, 1},
         {{P::Small}, {P::Big}, {P::Biggest}},
         {P::Biggest},
         {2}},
        {"no fitting cell keeps the count", {0, 0, 0, 1}, {{P::Small}, {P::Big}}, {P::Biggest}, {}},
        {"taken cells are skipped, initial and relay cells both count",
         {1, 0, 0, 0},
         {{P::Small, false, true}, {P::Small, true, true}, {P::Middle}},
         {P::Small},
         {1, 2}},
        {"every due size can be drawn", {2, 1, 0, 3}, {{P::Biggest}}, {P::Small, P::Middle, P::Biggest}, {0}},
        {"nothing due", {0, 0, 0, 0}, {{P::Biggest}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<PlanetSize> drawn;
        std::set<int> taken;
        // The choice is random, so each row runs with 40 fixed seeds. The sets collected over them
        // must equal the expected ones, so an outcome that is allowed but does not come up fails
        // the test just as a forbidden one does.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random::InitState(seed);
            PlanetStage wave;
            wave.smallPlanetNum = c.due[0];
            wave.middlePlanetNum = c.due[1];
            wave.bigPlanetNum = c.due[2];
            wave.biggestPlanetNum = c.due[3];
            for (const Slot& s : c.slots) {
                StagePlanet cell = Cell(s.size, {0, 0});
                if (!s.free) cell.Filled();
                (s.initial ? wave.initPlanets : wave.spawnPoints).push_back(cell);
            }
            // A value outside the four sizes, so that any write to the output shows.
            const PlanetSize untouched = static_cast<PlanetSize>(7);
            PlanetSize size = untouched;
            StagePlanet* cell = mgr->GetPlanetSizeInEmptyPlanetStage(wave, size);
            // With nothing due the call returns null and leaves the size alone. The seed ends
            // here, since there is neither a size nor a count to compare.
            if (c.sizes.empty()) {
                EXPECT_EQ(cell, nullptr);
                EXPECT_EQ(size, untouched);
                continue;
            }
            ASSERT_TRUE(c.sizes.count(size)) << static_cast<int>(size);
            drawn.insert(size);
            std::array<int, 4> left{wave.smallPlanetNum, wave.middlePlanetNum, wave.bigPlanetNum,
                                    wave.biggestPlanetNum};
            std::array<int, 4> expected = c.due;
            // A size can be drawn without a cell to put it in. The result is then null while the
            // size is set, and the counts stay as they were, so the planet remains due.
            if (c.cells.empty()) {
                EXPECT_EQ(cell, nullptr);
            } else {
                ASSERT_NE(cell, nullptr);
                // Opening cells first, relay cells after them: the slot numbers in the table
                // follow the same order, so a row has to list its initial slots first.
                std::vector<StagePlanet*> all;
                for (StagePlanet& s : wave.initPlanets) all.push_back(&s);
                for (StagePlanet& s : wave.spawnPoints) all.push_back(&s);
                int index = static_cast<int>(std::find(all.begin(), all.end(), cell) - all.begin());
                EXPECT_TRUE(c.cells.count(index)) << index;
                taken.insert(index);
                EXPECT_TRUE(cell->IsEmpty()) << "the caller marks the cell taken";
                // The size doubles as the index into the counts, in the order small, middle, big,
                // biggest. Exactly one count goes down, and only when a cell was found.
                --expected[static_cast<size_t>(size)];
            }
            EXPECT_EQ(left, expected);
        }
        EXPECT_EQ(drawn, c.sizes);
        EXPECT_EQ(taken, c.cells);
    }
}

// Three cells of different size, property and rank go through one layout. The planets are listed
// in cell order, which is what lets the test address them by index.
TEST_F(EnemyMgrTest, AWaveIsLaidOutCellByCellAndWarpsIn) {
    using P = PlanetSize;
    Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f,
                             {Cell(P::Small, {0, 1}), Cell(P::Middle, {1, 2}, PlanetProperty::Teleport),
                              Cell(P::Big, {2, 3}, PlanetProperty::Default, true)})),
         kAll);
    mgr->SpawnEnemyPlanet();
    ASSERT_EQ(Placed(), 3u);
    std::set<std::string> small{"SmallA", "SmallB"};
    EXPECT_TRUE(small.count(PlanetAt(0)->name));
    EXPECT_EQ(PlanetAt(1)->name, "MiddleTele");
    EXPECT_EQ(PlanetAt(2)->name, "BigBoss") << "a boss cell takes a boss template";
    for (const StagePlanet& cell : Wave().initPlanets) EXPECT_FALSE(cell.IsEmpty());
    // The teleporting planet is given the address of the wave's own cell, not a copy, so it can
    // free that cell and take another later.
    EXPECT_EQ(PlanetAt(1)->GetComponent<TeleportEnemy>()->selectedStagePlanet, &Wave().initPlanets[1]);

    // A portal of each planet's size opens where it stands; the planets come 0.7 s after.
    std::vector<std::pair<std::string, Vector2>> portals;
    // Keeps the arrivals whose names begin with "Warp". The count rules out extra portals, and the
    // lookup by name below then checks where each one stands.
    for (const Arrival& a : arrivals)
        if (a.name.rfind("Warp", 0) == 0) portals.emplace_back(a.name, Vector2(a.position));
    EXPECT_EQ(portals.size(), 3u);
    std::vector<std::pair<std::string, Vector2>> expected{
        {"WarpSmall", {0.f, 1.f}}, {"WarpMiddle", {1.f, 2.f}}, {"WarpBig", {2.f, 3.f}}};
    for (auto& [name, at] : expected) {
        auto* found = GameObject::Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(Vector2(found->transform()->position()), at) << name;
    }
    // The missing key in the log is itself the evidence: it is only written when the sound is
    // requested.
    EXPECT_TRUE(Logged("Not Found Audio Key : Warp")) << "the warp sound was asked for";
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(PlanetAt(i)->activeSelf());
    // 0.65 s and then 0.75 s after the layout, on either side of the 0.7 s delay.
    Advance(0.65f);
    EXPECT_FALSE(PlanetAt(0)->activeSelf());
    Advance(0.1f);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(PlanetAt(i)->activeSelf());
}

// Checks that both small templates turn up over 20 fixed seeds. With a fair choice, one of them
// would stay away with a chance of 2 × 0.5^20, about two in a million.
TEST_F(EnemyMgrTest, TemplatesOfACellArePickedUniformlyAndAWaveWithoutCellsPlacesNothing) {
    std::set<std::string> picked;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f, {Cell(PlanetSize::Small, {0, 0})})), {"SmallA", "SmallB"});
        mgr->SpawnEnemyPlanet();
        picked.insert(mgr->enemyPlanets.back()->gameObject()->name);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"SmallA", "SmallB"}));

    size_t before = Placed();
    // Two small planets are due and a relay cell is free, yet laying out the wave uses neither:
    // those belong to the relay, and the count must still be 2 afterwards.
    Play(OneWave(PlanetStage(2, 0, 0, 0, 1.f, {}, {Cell(PlanetSize::Small, {0, 0})})), kAll);
    mgr->SpawnEnemyPlanet();
    EXPECT_EQ(Placed(), before);
    EXPECT_EQ(Wave().smallPlanetNum, 2);
}

TEST_F(EnemyMgrTest, OrdinaryPlanetsDrawALoadoutPerTurretSetAndBossesKeepTheirOwn) {
    RegisterPlanet({.name = "SmallArmed", .sets = 2});
    RegisterPlanet(
        {.name = "BossArmed", .size = PlanetSize::Big, .boss = true, .sets = 2, .secondSetInactive = true});
    Resources::Register(
        "Prefabs/Shooters/OtherGun",
        Template{.name = "OtherGun", .build = [](GameObject& go) { go.AddComponent<QuietGun>(); }});
    // The two loadouts have equal weight and differ in both gun and cool time, so the shoot speed
    // on a planet tells which one was drawn last.
    for (StageWorld& world : scene.worlds->worlds)
        world.equipmentSettings = {
            {.weight = 1.f, .coolTime = 2.5f, .equipmentsInfo = {.mainShooter = "WorldGun"}},
            {.weight = 1.f, .coolTime = 4.f, .equipmentsInfo = {.mainShooter = "OtherGun"}}};
    // An empty string stands for a mount that was given no gun.
    auto gunOf = [](EnemyPlanet* planet, size_t set) -> std::string {
        ShooterEquipment* mount = planet->equipments.at(set)->mainEquipment.get();
        return mount->settingInfo ? mount->settingInfo->fileName : "";
    };
    // A single seed may well draw the same gun twice. It is enough that one of the 12 seeds gives
    // two different guns, which could not happen if one draw served both turret sets.
    bool mixed = false;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f,
                                 {Cell(PlanetSize::Small, {0, 0}),
                                  Cell(PlanetSize::Big, {1, 0}, PlanetProperty::Default, true)})),
             {"SmallArmed", "BossArmed"});
        mgr->SpawnEnemyPlanet();
        // The list grows with each seed, so the two planets of this wave are its last two entries,
        // in cell order.
        EnemyPlanet* plain = mgr->enemyPlanets.at(Placed() - 2).get();
        EnemyPlanet* boss = mgr->enemyPlanets.at(Placed() - 1).get();
        std::string first = gunOf(plain, 0), last = gunOf(plain, 1);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        mixed = mixed || first != last;
        EXPECT_FLOAT_EQ(plain->shootSpeed, last == "WorldGun" ? 2.5f : 4.f)
            << "the last draw's cool time stays";
        // The gun and the shoot speed of 9 come with the boss itself; neither matches the loadouts
        // set up above, so a draw for the boss would show in both.
        EXPECT_EQ(gunOf(boss, 0), "BossGun");
        EXPECT_EQ(gunOf(boss, 1), "") << "an inactive mount of a boss stays unarmed";
        EXPECT_FLOAT_EQ(boss->shootSpeed, 9.f);
    }
    EXPECT_TRUE(mixed) << "each turret set draws its own loadout";
}

// The rule is (authored + stage number × increase) × wave ratio. The fractions row gives (4 + 5 ×
// 0.5) × 2 = 13. A piece authored at 0 is left at 0, although the formula would make it 9 in the
// first row.
TEST_F(EnemyMgrTest, PiecesAreToughenedForTheStageAndTheWaveExceptInTheFirstTutorial) {
    struct Case {
        const char* name;
        bool tutorial;
        int stageNum;
        float increase;
        float waveRatio;
        std::vector<float> authored;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"stage then wave", false, 3, 2.f, 1.5f, {10.f, 0.f}, {24.f, 0.f}},  // (10 + 3 × 2) × 1.5; 0 stays 0
        {"first stage, plain wave", false, 0, 2.f, 1.f, {10.f}, {10.f}},
        {"fractions", false, 5, 0.5f, 2.f, {4.f}, {13.f}},
        {"first-run tutorial keeps authored values", true, 3, 2.f, 1.5f, {10.f, 0.f}, {10.f, 0.f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each row, so that the templates registered earlier cannot be picked in
        // its place.
        std::string name = "Tough" + std::to_string(n++);
        RegisterPlanet({.name = name, .increaseSolidity = c.increase, .pieces = c.authored});
        // Set before the stage is played, since the flag decides whether the pieces are toughened
        // at all.
        SecurePrefs::Default().SetBool("IsTutorialFirst", c.tutorial);
        stage->currentStageNum = c.stageNum;
        Play(OneWave(PlanetStage(0, 0, 0, 0, c.waveRatio, {Cell(PlanetSize::Small, {0, 0})})), {name});
        mgr->SpawnEnemyPlanet();
        std::vector<float> got;
        for (const Ref<Destructible>& piece : mgr->enemyPlanets.back()->destructibles)
            got.push_back(piece->solidity);
        EXPECT_EQ(got, c.expected);
    }
}

// The coin that flies last sees the other handlers' work done.
class CoinSnapshot : public Component {
  public:
    // Static, because the components are made by the template's build function and the test has no
    // instance at hand to set. It has to be cleared afterwards, as it would otherwise outlive the
    // locals it captures.
    static inline std::function<void()> hook;
    void OnEnable() override {
        // The check for an empty hook covers coins enabled outside the moment under test.
        if (hook) hook();
    }
};

// The order is read from inside the last handler: the coin's OnEnable records the kill count, the
// countdown, the cell and the list, and the test compares that record. Checking after the event
// would show the results but not their order.
TEST_F(EnemyMgrTest, ADeathIsCountedRelaysFreesItsCellLeavesTheListAndPaysACoinInThatOrder) {
    for (bool teleport : {false, true}) {
        SCOPED_TRACE(teleport ? "teleporting planet" : "plain planet");
        StagePlanet cell = teleport ? Cell(PlanetSize::Middle, {1, 1}, PlanetProperty::Teleport)
                                    : Cell(PlanetSize::Small, {0, 1});
        Play(OneWave(PlanetStage(0, 0, 0, 0, 1.f, {cell, Cell(PlanetSize::Small, {0, 2})}), 4.f, 1.f), kAll);
        // The build function has to be replaced before CreateEnemyPool, which makes the coin pool
        // from this template.
        mgr->coinEffectPref.build = [](GameObject& go) {
            go.AddComponent<ParticleMove>();
            go.AddComponent<CoinSnapshot>();
        };
        mgr->CreateEnemyPool();
        size_t first = Placed();
        mgr->SpawnEnemyPlanet();
        // Past the 0.7 s warp-in, so the planet that dies is one already in play.
        Advance(0.8f);
        EnemyPlanet* dying = mgr->enemyPlanets.at(first).get();
        Vector3 at = dying->transform()->position();
        int kills = stage->killNum;
        // A countdown nearly run out. The death must put it back to the stage's 4 s, and the
        // snapshot's whole-number cast keeps the two apart: 0.3 reads as 0.
        mgr->relaySpawnIntervalTime = 0.3f;
        deathJournal.clear();
        std::string seen;
        CoinSnapshot::hook = [&] {
            seen = "kills " + std::to_string(stage->killNum - kills) + ", relay " +
                   std::to_string(static_cast<int>(mgr->relaySpawnIntervalTime)) + ", free " +
                   std::to_string(Wave().initPlanets[0].IsEmpty()) + ", listed " +
                   std::to_string(mgr->enemyPlanets.size());
            deathJournal.push_back("coin");
        };
        dying->destroyPlanet->EnemyPlanetDieEvent.Raise();
        CoinSnapshot::hook = nullptr;
        EXPECT_EQ(deathJournal, (std::vector<std::string>{"own", "coin"}));
        // The cell of the teleporting planet is still taken when the coin appears, whereas the
        // plain planet's is free. Two planets were placed and one has died, which leaves first + 1
        // in the list.
        EXPECT_EQ(seen, std::string("kills 1, relay 4, free ") + (teleport ? "0" : "1") + ", listed " +
                            std::to_string(first + 1));
        EXPECT_EQ(mgr->coinEffectPool->UsingPoolCnt(), 1);
        GameObject* coin = nullptr;
        // The pool keeps its idle coins as children too; the active one is the coin just paid.
        for (Transform* t : mgr->coinEffectPool->transform()->children())
            if (t->gameObject()->activeSelf()) coin = t->gameObject();
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->transform()->position(), at);
        auto* flight = coin->GetComponent<ParticleMove>();
        EXPECT_EQ(flight->objPool.get(), mgr->coinEffectPool.get());
        EXPECT_EQ(flight->targetTr.get(), mgr->coinImage.get());
        stage->killNum = 0;
        // Runs past the 1 s death relay, so that it falls within this pass and not the next.
        Advance(1.2f);
        // The next pass creates the pool anew with its own build function, so the one under this
        // name has to go first.
        pools->DestroyPool("CoinEffect");
        Step();
    }
}

TEST_F(EnemyMgrTest, TheRelayCountdownAndEachDeathBringTheWavesFurtherPlanets) {
    using P = PlanetSize;
    // Three small planets are due and four relay cells are free, so the counts run out before the
    // cells do. The countdown takes 2 s, a death relay 0.5 s.
    Play(OneWave(PlanetStage(3, 0, 0, 0, 1.f, {},
                             {Cell(P::Small, {0, 0}), Cell(P::Small, {0, 1}), Cell(P::Small, {0, 2}),
                              Cell(P::Small, {0, 3})}),
                 2.f, 0.5f),
         kAll);
    StartRun();
    EXPECT_EQ(Placed(), 0u) << "a wave without initial cells starts empty";
    Advance(1.95f);
    EXPECT_EQ(Placed(), 0u);
    Advance(0.1f);
    ASSERT_EQ(Placed(), 1u);
    EXPECT_EQ(Wave().smallPlanetNum, 2);
    EXPECT_EQ(mgr->enemyPlanets[0]->gameObject()->name.rfind("Small", 0), 0u);

    Advance(0.95f);  // t = 3: a death starts the countdown over and brings a planet 0.5 s later
    Kill(0);
    EXPECT_EQ(Placed(), 0u);
    // The death has already set the countdown back to its full length, before its own relay planet
    // arrives.
    EXPECT_FLOAT_EQ(mgr->relaySpawnIntervalTime, 2.f);
    Advance(0.45f);
    EXPECT_EQ(Placed(), 0u);
    Advance(0.1f);
    EXPECT_EQ(Placed(), 1u);
    Advance(0.9f);  // t = 4.05: the old countdown would have fired at 4
    EXPECT_EQ(Placed(), 1u);
    // The countdown restarted by the death runs out 2 s after it, within this second, and brings
    // the last planet due.
    Advance(1.f);  // t = 5.05
    EXPECT_EQ(Placed(), 2u);
    EXPECT_EQ(Wave().smallPlanetNum, 0);
    // Time for two more countdowns, with cells still free: only the counts can be holding further
    // planets back.
    Advance(5.f);
    EXPECT_EQ(Placed(), 2u) << "with the counts spent nothing more comes";
    // Three planets have come and one has died, so two cells are in use, whichever ones were
    // drawn.
    int taken = 0;
    for (const StagePlanet& cell : Wave().spawnPoints) taken += cell.IsEmpty() ? 0 : 1;
    EXPECT_EQ(taken, 2) << "the dead planet's cell was freed";
}

TEST_F(EnemyMgrTest, ARelayPlanetWithoutATemplateKeepsItsPlaceInTheWave) {
    // A big planet is due and its cell is free, but the only template on offer is a boss, which an
    // ordinary cell does not accept. The failed attempt must leave the count and the cell
    // untouched so that it can be made again.
    Play(OneWave(PlanetStage(0, 0, 1, 0, 1.f, {}, {Cell(PlanetSize::Big, {0, 0})})), {"BigBoss"});
    mgr->RelaySpawnEnemyPlanet();
    EXPECT_EQ(Placed(), 0u);
    EXPECT_EQ(Wave().bigPlanetNum, 1);
    EXPECT_TRUE(Wave().spawnPoints[0].IsEmpty());
    EXPECT_TRUE(Logged("no planet template of size 2"));
}

// A continue after a defeat must not leave the player facing an empty field, but it adds no planet
// when one of the wave's cells is still taken.
TEST_F(EnemyMgrTest, AContinuePlacesOneRelayPlanetOnlyWhenTheWaveHasNoCellInUse) {
    for (bool inUse : {false, true}) {
        SCOPED_TRACE(inUse ? "a cell in use" : "every cell free");
        Play(OneWave(PlanetStage(2, 0, 0, 0, 1.f, {},
                                 {Cell(PlanetSize::Small, {0, 0}), Cell(PlanetSize::Small, {0, 1})})),
             kAll);
        size_t before = Placed();
        StartRun();
        EndPlay();
        // Marks the cell by hand without placing a planet, which shows that the cells decide and
        // not the planets in the list.
        if (inUse) Wave().spawnPoints[1].Filled();
        ContinuePlay();
        EXPECT_EQ(Placed(), before + (inUse ? 0u : 1u));
        // The recovery planet comes out of the wave's own count: two due become one.
        EXPECT_EQ(Wave().smallPlanetNum, inUse ? 2 : 1);
        EndPlay();
    }
}

TEST_F(EnemyMgrTest, NothingIsPlacedOncePlayHasEndedUntilAContinue) {
    // Short intervals and a second identical wave: both the countdown and the death relay would
    // fire well within the waits below if play were still on.
    Play(OneWave(
             PlanetStage(1, 0, 0, 0, 1.f, {Cell(PlanetSize::Small, {0, 0}), Cell(PlanetSize::Small, {0, 1})},
                         {Cell(PlanetSize::Small, {0, 2})}),
             1.f, 0.5f, CameraMode::Default, 2),
         kAll);
    StartRun();
    ASSERT_EQ(Placed(), 2u);
    // Past the warp-in but short of the 1 s countdown, so the two opening planets are still the
    // only ones.
    Advance(0.8f);
    stage->endStage = true;  // the end: the event follows 0.2 s later
    // The death falls between the end flag and the clear event. Its relay would be due 0.5 s
    // later, inside the wait that follows, and the flag alone has to stop it.
    Kill(0);
    Advance(0.6f);
    EXPECT_EQ(Placed(), 1u) << "the death relay placed nothing";
    stage->StageClearEvent.Raise();
    // Twice the length of the countdown, so one that kept running would have shown itself.
    Advance(2.f);
    EXPECT_EQ(Placed(), 1u) << "nor did the countdown";
    EXPECT_EQ(Wave().smallPlanetNum, 1);

    // The stage flow moves on to the next wave while play is over: its layout waits for the continue.
    Kill(0);
    current->ClearWave();
    // The request comes while play is over. It must place nothing now, yet the wave must not be
    // lost, as the continue below has to lay it out.
    mgr->SpawnEnemyPlanet();
    Advance(1.f);
    EXPECT_EQ(Placed(), 0u);
    ContinuePlay();
    EXPECT_EQ(Placed(), 2u) << "the due wave is laid out";
    EXPECT_FALSE(Wave().initPlanets[0].IsEmpty());
    // This is the count of the second wave, which started at 1. The layout has just filled its
    // opening cells, so the continue does not draw on the relay planets.
    EXPECT_EQ(Wave().smallPlanetNum, 1) << "with cells in use no recovery planet";
}

}  // namespace
