/*
 * Feeds JSON text to the stage and world parsers and checks both what comes back and what is
 * logged, then loads the game's own data through the same loader. A fault in one stage or world
 * drops that entry with an error naming its member, while its good neighbours stay; text that
 * cannot be read as a whole gives an empty result. The faulty-stage cases put a known good stage
 * in front, so the one under test has index 1 in the logged path.
 */
#include "core/stage/StageDataLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/HeadlessFixture.h"

namespace {

class StageDataLoaderTest : public HeadlessFixture {};

// The text is pasted straight into the array, so it may hold several stages separated by commas.
// Six columns and eleven rows allow coordinates from [0, 0] to [5, 10].
std::string StagesWith(const std::string& stage) {
    return R"({"gridColumns": 6, "gridRows": 11, "stages": [)" + stage + "]}";
}

// Its boss sits on [5, 10], the last cell of the grid, so the upper bounds are shown to be
// inclusive. The Small spawn point gives the two Small relay planets a slot; without one the stage
// would be refused.
const char* kGoodStage =
    R"({"planetSpawnIntervalTime": 6, "planetDestroySpawnIntervalTime": 2, "cameraMode": "Far",
  "waves": [{"increaseSolidityValue": 1.5, "smallPlanetNum": 2, "middlePlanetNum": 0, "bigPlanetNum": 0,
             "biggestPlanetNum": 0,
             "initPlanets": [{"isBose": true, "planetSize": "Big", "planetProperty": "Teleport", "coordinate": [5, 10]}],
             "spawnPoints": [{"isBose": false, "planetSize": "Small", "planetProperty": "Default", "coordinate": [0, 0]}]}]})";

TEST_F(StageDataLoaderTest, ReadsAStage) {
    auto stages = StageDataLoader::ParseStages(StagesWith(kGoodStage), "test");
    ASSERT_EQ(stages.size(), 1u);
    const PlanetStageGroup& g = *stages[0];
    EXPECT_EQ(g.planetSpawnIntervalTime, 6.f);
    EXPECT_EQ(g.planetDestroySpawnIntervalTime, 2.f);
    EXPECT_EQ(g.cameraMode, CameraMode::Far);
    ASSERT_EQ(g.stageGroup.size(), 1u);
    const PlanetStage& w = g.stageGroup[0];
    EXPECT_EQ(w.increaseSolidityValue, 1.5f);
    EXPECT_EQ(w.AuthoredPlanetNum(PlanetSize::Small), 2);
    // Two relay planets plus the boss placed at the start. The spawn point is a place to spawn and
    // adds no planet.
    EXPECT_EQ(w.AllPlanetNum(), 3);
    ASSERT_EQ(w.initPlanets.size(), 1u);
    EXPECT_TRUE(w.initPlanets[0].isBose);
    EXPECT_EQ(w.initPlanets[0].planetSize, PlanetSize::Big);
    EXPECT_EQ(w.initPlanets[0].planetProperty, PlanetProperty::Teleport);
    EXPECT_EQ(w.initPlanets[0].coordinate, (Vector2Int{5, 10}));
    // A parsed slot starts unoccupied; play marks it with Filled().
    EXPECT_TRUE(w.initPlanets[0].IsEmpty());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(StageDataLoaderTest, FaultyStagesAreLeftOutWithTheirMember) {
    // Supplies the stage members around the waves, so a row spells out just the wave at fault. An
    // empty body gives an empty wave list.
    auto wave = [](const std::string& body) {
        return R"({"planetSpawnIntervalTime": 6, "planetDestroySpawnIntervalTime": 2, "cameraMode": "Default", "waves": [)" +
               body + "]}";
    };
    // Left open after "coordinate": the row adds its cell and the closing brace.
    const std::string slot =
        R"({"isBose": false, "planetSize": "Small", "planetProperty": "Default", "coordinate": )";
    // Leaves out smallPlanetNum, which the rows set themselves: 0 for a wave without relay
    // planets, 1 to ask for one.
    const std::string counts =
        R"("increaseSolidityValue": 1, "middlePlanetNum": 0, "bigPlanetNum": 0, "biggestPlanetNum": 0, )";
    struct Case {
        const char* name;
        std::string stage;
        const char* logged;
    };
    // The expected texts are fragments that may begin in the middle of the quoted member path.
    // Column 6 fails because six columns end at 5. In the overflow row the range check on the
    // first count must speak up before four counts of 2147483647 are added in an int. The camera
    // and missing-member rows have no waves either, yet their own fault must still be reported.
    const Case cases[] = {
        {"no waves", wave(""), "stages[1].waves\": a stage needs at least one wave"},
        {"a wave without planets",
         wave("{" + counts + R"("smallPlanetNum": 0, "initPlanets": [], "spawnPoints": []})"),
         "a wave without planets can never be cleared"},
        {"a relay size without a slot",
         wave("{" + counts + R"("smallPlanetNum": 1, "initPlanets": [], "spawnPoints": []})"),
         "no slot can hold its Small relay planets"},
        {"a cell outside the grid",
         wave("{" + counts + R"("smallPlanetNum": 0, "initPlanets": [)" + slot +
              "[6, 0]}], \"spawnPoints\": []}"),
         "coordinate[0]\": out of range [0, 5]"},
        {"two slots on one cell",
         wave("{" + counts + R"("smallPlanetNum": 0, "initPlanets": [)" + slot + "[1, 1]}, " + slot +
              "[1, 1]}], \"spawnPoints\": []}"),
         "two slots on the cell [1, 1]"},
        {"an unknown camera mode",
         R"({"planetSpawnIntervalTime": 6, "planetDestroySpawnIntervalTime": 2, "cameraMode": "Near", "waves": []})",
         "cameraMode\": unknown name \"Near\""},
        {"counts whose sum overflows",
         wave(R"({"increaseSolidityValue": 1, "smallPlanetNum": 2147483647, "middlePlanetNum": 2147483647,
                  "bigPlanetNum": 2147483647, "biggestPlanetNum": 2147483647, "initPlanets": [], "spawnPoints": []})"),
         "smallPlanetNum\": out of range [0, 10000]"},
        {"a stage with more planets than any play", wave([] {
             // A wave holds 4 * 10000 relay planets and one placed planet, 40001 in all, so thirty
             // waves make 1200030. The counts stay at their own upper limit, so the limit on the
             // whole stage is what has to catch this.
             std::string waves;
             for (int i = 0; i < 30; ++i)
                 waves += std::string(i ? ", " : "") +
                          R"({"increaseSolidityValue": 1, "smallPlanetNum": 10000, "middlePlanetNum": 10000,
                              "bigPlanetNum": 10000, "biggestPlanetNum": 10000, "initPlanets": [{"isBose": false,
                              "planetSize": "Biggest", "planetProperty": "Default", "coordinate": [0, 0]}],
                              "spawnPoints": []})";
             return waves;
         }()),
         "more than 1000000 planets in the stage"},
        {"a missing member", R"({"planetSpawnIntervalTime": 6, "cameraMode": "Default", "waves": []})",
         "planetDestroySpawnIntervalTime\": missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for the row, so a line logged by an earlier row cannot satisfy this one.
        Log::Capture capture;
        auto stages =
            StageDataLoader::ParseStages(StagesWith(std::string(kGoodStage) + ", " + c.stage), "test");
        EXPECT_EQ(stages.size(), 1u) << "the good stage stays";
        EXPECT_TRUE(capture.Contains(c.logged, LogLevel::Error)) << capture.lines().back().text;
        EXPECT_TRUE(capture.Contains("stage left out", LogLevel::Error));
    }
}

TEST_F(StageDataLoaderTest, UnreadableFilesGiveNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The last text is well-formed and lists no stages, so an empty result alone proves nothing
    // there; the logged line shows that the grid was refused. Twelve rows is one more than
    // allowed.
    const Case cases[] = {
        {"{", "malformed JSON"},
        {"[]", "the top level is not an object"},
        {R"({"gridColumns": 6, "gridRows": 12, "stages": []})", "gridRows\": out of range [1, 11]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log::Capture capture;
        EXPECT_TRUE(StageDataLoader::ParseStages(c.text, "test").empty());
        EXPECT_TRUE(capture.Contains(c.logged, LogLevel::Error));
        // The same texts go through the world parser, which must also come back empty instead of
        // failing.
        EXPECT_TRUE(StageDataLoader::ParseWorlds(c.text, "worlds").worlds.empty());
    }
}

TEST_F(StageDataLoaderTest, WorldsNeedAWeightedLoadoutAndAreCheckedOneByOne) {
    // A loadout of weight 0 is allowed beside one of weight 2 and stays in the list, which is why
    // two settings are expected below.
    const std::string good = R"({"worldName": "A", "worldColor": "#102030",
        "equipmentSettings": [{"weight": 0, "coolTime": 5, "equipmentsInfo": {"mainShooter": "SingleMissileShooter",
          "sideShooter": "", "sideBottomShooter": "", "bottomShooter": ""}},
          {"weight": 2, "coolTime": 4, "equipmentsInfo": {"mainShooter": "ShotMissileShooter",
          "sideShooter": "MultiMissileShooter", "sideBottomShooter": "", "bottomShooter": ""}}],
        "worldPlanetList": ["Prefabs/EnemyPlanets/Small_Default"]})";
    // The same kind of world with its weight 0 loadout alone: the weights sum to 0, so no loadout
    // could ever be drawn.
    const std::string unweighted = R"({"worldName": "B", "worldColor": "#102030",
        "equipmentSettings": [{"weight": 0, "coolTime": 5, "equipmentsInfo": {"mainShooter": "SingleMissileShooter",
          "sideShooter": "", "sideBottomShooter": "", "bottomShooter": ""}}],
        "worldPlanetList": ["Prefabs/EnemyPlanets/Small_Default"]})";
    const std::string badColour = R"({"worldName": "C", "worldColor": "blue", "equipmentSettings": [],
        "worldPlanetList": []})";
    // The order good, unweighted, bad colour fixes the indices 1 and 2 in the logged paths below.
    std::string text = R"({"worldInterval": 8, "backgroundColorChangeTime": 0.25, "worlds": [)" + good + "," +
                       unweighted + "," + badColour + "]}";
    WorldData data = StageDataLoader::ParseWorlds(text, "worlds");
    EXPECT_EQ(data.worldInterval, 8);
    EXPECT_EQ(data.backgroundColorChangeTime, 0.25f);
    ASSERT_EQ(data.worlds.size(), 1u);
    EXPECT_EQ(data.worlds[0].worldName, "A");
    EXPECT_EQ(data.worlds[0].worldColor, Color::Hex(0x102030));
    ASSERT_EQ(data.worlds[0].equipmentSettings.size(), 2u);
    EXPECT_EQ(data.worlds[0].equipmentSettings[1].equipmentsInfo.sideShooter, "MultiMissileShooter");
    EXPECT_TRUE(Logged("worlds[1].equipmentSettings\": no loadout with a positive weight"));
    EXPECT_TRUE(Logged("worlds[2].worldColor\": not a colour"));

    Log::Capture capture;
    // Well-formed but without worlds: unlike a dropped entry, this leaves nothing to play in, so
    // it is an error of its own.
    WorldData empty = StageDataLoader::ParseWorlds(
        R"({"worldInterval": 10, "backgroundColorChangeTime": 1, "worlds": []})", "worlds");
    EXPECT_TRUE(empty.worlds.empty());
    EXPECT_TRUE(capture.Contains("no usable world", LogLevel::Error));
}

// The data shipped with the game: every stage and world loads, worlds of ten stages end in a boss stage, and
// every slot and relay size of a stage finds a template in its world.
TEST_F(StageDataLoaderTest, ShippedDataLoadsWhole) {
    auto stages = StageDataLoader::LoadStages();
    WorldData worlds = StageDataLoader::LoadWorlds();
    TutorialData tutorial = StageDataLoader::LoadTutorial();
    EXPECT_EQ(ErrorCount(), 0u);
    // These two counts are asserted because the loop below divides the stage index by ten to pick
    // a world: 59 / 10 = 5 is the last valid index.
    ASSERT_EQ(stages.size(), 60u);
    ASSERT_EQ(worlds.worlds.size(), 6u);
    EXPECT_EQ(worlds.worldInterval, 10);
    ASSERT_NE(tutorial.stage, nullptr);
    EXPECT_EQ(tutorial.world.worldName, "TUTORIAL");

    // The enum values index these two arrays, so the names must stay in the order of PlanetSize
    // and PlanetProperty, and a new enumerator needs its name here.
    const char* sizes[] = {"Small", "Middle", "Big", "Biggest"};
    const char* properties[] = {"Default", "Teleport", "RandomCenter", "RotationCenter", "RotateAround"};
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("stage " + std::to_string(i));
        const StageWorld& world = worlds.worlds[i / 10];
        std::set<std::string> templates(world.worldPlanetList.begin(), world.worldPlanetList.end());
        // Builds the template path and looks it up in the stage's world. A big teleporting boss
        // becomes "Prefabs/EnemyPlanets/Big_Teleport_Bose".
        auto has = [&](PlanetSize s, PlanetProperty p, bool boss) {
            std::string path = std::string("Prefabs/EnemyPlanets/") + sizes[static_cast<int>(s)] + "_" +
                               properties[static_cast<int>(p)] + (boss ? "_Bose" : "");
            return templates.count(path) > 0;
        };
        bool bossStage = i % 10 == 9;
        // Checked in both directions: stages 9, 19 and so on to 59 must have a boss, and the
        // others must have none.
        EXPECT_EQ(stages[i]->AllBosePlanetNum() > 0, bossStage);
        for (const PlanetStage& wave : stages[i]->stageGroup) {
            for (const StagePlanet& slot : wave.initPlanets)
                EXPECT_TRUE(has(slot.planetSize, slot.planetProperty, slot.isBose));
            for (PlanetSize s :
                 {PlanetSize::Small, PlanetSize::Middle, PlanetSize::Big, PlanetSize::Biggest}) {
                // Relay planets are looked up as plain Default ones without a boss, and just for
                // the sizes this wave asks for.
                if (wave.AuthoredPlanetNum(s) > 0) {
                    EXPECT_TRUE(has(s, PlanetProperty::Default, false));
                }
            }
        }
    }
    // Difficulty rises within a world.
    for (size_t w = 0; w < 6; ++w)
        EXPECT_LT(stages[w * 10]->AllPlanetNum(), stages[w * 10 + 8]->AllPlanetNum());
}

TEST_F(StageDataLoaderTest, EachLoadIsAFreshCopy) {
    auto a = StageDataLoader::LoadStages();
    auto b = StageDataLoader::LoadStages();
    ASSERT_FALSE(a.empty());
    // Stages are held by pointer and play changes their slots. If two loads shared them, a stage
    // played again would begin with occupied cells.
    a[0]->stageGroup[0].initPlanets[0].Filled();
    EXPECT_TRUE(b[0]->stageGroup[0].initPlanets[0].IsEmpty());
}

}  // namespace
