/*
 * Checks how a stage index picks its world, how a loadout is drawn by weight and how the camera
 * follows the world's colour. The scene helper takes the numbers of stages and worlds and the
 * interval, and names the worlds W0, W1 and so on, so a test can tell by name which one it got.
 * Lookups take the stage index directly; the colour change instead follows the stage selected in
 * the stage manager.
 */
#include "core/stage/WorldMgr.h"

#include <gtest/gtest.h>

#include "core/tutorial/Tutorial.h"
#include "engine/render/Camera.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class WorldMgrTest : public HeadlessFixture {};

TEST_F(WorldMgrTest, WorldOfAStage) {
    struct Case {
        int interval, worlds, stage, expected;
    };
    // The stage is divided by the interval and the result kept within the list: 19 / 10 = 1, while
    // 95 / 10 = 9 falls back to world 2. An interval of 0 gives world 0 instead of a division by
    // zero.
    const Case cases[] = {
        {10, 3, 0, 0},  {10, 3, 9, 0},  {10, 3, 10, 1},
        {10, 3, 19, 1}, {10, 3, 20, 2}, {10, 3, 95, 2},   // the last world takes every later stage
        {10, 2, 25, 1}, {0, 3, 25, 0},  {10, 3, -15, 0},  // below the first world: clamped too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", stage " << c.stage);
        StageScene s = StageScene::Make(0, c.worlds, c.interval);
        EXPECT_EQ(s.worlds->GetCurrentWorldNum(c.stage), c.expected);
        EXPECT_EQ(s.worlds->GetUnLockWorld(c.stage).worldName, "W" + std::to_string(c.expected));
    }
}

TEST_F(WorldMgrTest, TheTutorialPlaysInItsOwnWorld) {
    StageScene s = StageScene::Make(0);
    auto* tutorial = MakeWith<Tutorial>("Tutorial");
    tutorial->tutorialWorld = NamedWorld("TUTORIAL");
    SecurePrefs::Default().SetBool("IsTutorialFirst", true);
    EXPECT_EQ(s.worlds->GetCurrentWorld(15).worldName, "TUTORIAL");
    EXPECT_EQ(s.worlds->GetUnLockWorld(15).worldName, "W1") << "no tutorial substitution for unlock notes";
    // The same manager answers W1 again (15 / 10 = 1), so the tutorial state is looked up on each
    // call and not stored.
    Tutorial::ClearTutorial();
    EXPECT_EQ(s.worlds->GetCurrentWorld(15).worldName, "W1");
}

TEST_F(WorldMgrTest, NoWorldsGivesAnUnnamedWorldAndOneErrorLine) {
    StageScene s = StageScene::Make(0, 0);
    // An empty list still gives a world to read from, and the second lookup, for another stage,
    // adds no second error line.
    EXPECT_EQ(s.worlds->GetCurrentWorld(3).worldName, "");
    EXPECT_EQ(s.worlds->GetCurrentWorld(4).worldName, "");
    EXPECT_EQ(log().CountContaining("no worlds are set"), 1u);
}

TEST_F(WorldMgrTest, LoadoutsAreDrawnByWeight) {
    StageScene s = StageScene::Make(1);
    StageWorld& w = s.worlds->worlds[0];
    w.equipmentSettings = {EquipmentSetting{.weight = 0.f}, EquipmentSetting{.weight = 3.f},
                           EquipmentSetting{.weight = 1.f}};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) {
        const EquipmentSetting* pick = s.worlds->GetEquipmentSetting();
        ASSERT_NE(pick, nullptr);
        // Subtracting the start of the list gives the index drawn. This works because the pick
        // points into the world's own list and is not a copy.
        ++counts[pick - w.equipmentSettings.data()];
    }
    EXPECT_EQ(counts[0], 0);
    // Weights 3 and 1 should give about 3000 and 1000 draws; the tolerance leaves room for chance.
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[2], 3.0, 0.35);
    w.equipmentSettings = {EquipmentSetting{.weight = 0.f}};
    // With no positive weight there is nothing to draw, and callers get null.
    EXPECT_EQ(s.worlds->GetEquipmentSetting(), nullptr);
}

TEST_F(WorldMgrTest, CameraTakesTheWorldColourAtOnceThenTweensOnSelection) {
    Camera* camera = MakeWith<Camera>("Main Camera");
    camera->gameObject()->tag = "MainCamera";
    StageScene s = StageScene::Make(30, 3);
    s.worlds->worlds[0].worldColor = Color::red();
    s.worlds->worlds[1].worldColor = Color::blue();
    s.worlds->backgroundColorChangeTime = 0.5f;
    Step();
    EXPECT_EQ(camera->backgroundColor, Color::red());
    // Stage 12 lies in world 1, the blue one. Halfway through the 0.5 s change the colour must be
    // neither end, and after 0.55 s it must be exactly blue.
    s.stage->currentStageNum = 12;
    s.worlds->SetCurrentWorld();
    Advance(0.25f);
    EXPECT_NE(camera->backgroundColor, Color::red());
    EXPECT_NE(camera->backgroundColor, Color::blue());
    Advance(0.3f);
    EXPECT_EQ(camera->backgroundColor, Color::blue());
}

}  // namespace
