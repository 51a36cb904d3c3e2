/*
 * Checks a stage made of waves: its planet and boss counts, the cursor over the waves, and the
 * slots that planets occupy. Init() comes first and puts the cursor on the first wave; each
 * ClearWave() moves it on by one, and a further Init() restores the counts used up in play.
 */
#include "core/stage/PlanetStageGroup.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {

StagePlanet Slot(PlanetSize size, int x, int y, bool boss = false) {
    return StagePlanet{.isBose = boss, .planetSize = size, .coordinate = {x, y}};
}

// Three waves: 2+0+0+0 with one initial planet, 0+1+0+0 with none, 0+0+0+1 with two initial bosses.
PlanetStageGroup ThreeWaves() {
    PlanetStageGroup g;
    g.stageGroup.push_back(PlanetStage(2, 0, 0, 0, 1.f, {Slot(PlanetSize::Small, 0, 0)}));
    g.stageGroup.push_back(PlanetStage(0, 1, 0, 0, 1.f, {}, {Slot(PlanetSize::Middle, 1, 1)}));
    g.stageGroup.push_back(PlanetStage(0, 0, 0, 1, 1.f,
                                       {Slot(PlanetSize::Big, 2, 2, true), Slot(PlanetSize::Big, 3, 2, true)},
                                       {Slot(PlanetSize::Biggest, 4, 4)}));
    return g;
}

class PlanetStageGroupTest : public HeadlessFixture {};

TEST_F(PlanetStageGroupTest, CountsWavesPlanetsAndBosses) {
    PlanetStageGroup g = ThreeWaves();
    g.Init();
    EXPECT_EQ(g.GetTotalWaveNum(), 3);
    // A wave's size is its four planet counts plus its initial planets: 2 + 1, 1 + 0 and 1 + 2, or
    // 7 in all. The slots in the last list are not added, or the second wave would come to 2.
    EXPECT_EQ(g.stageGroup[0].AllPlanetNum(), 3);
    EXPECT_EQ(g.stageGroup[1].AllPlanetNum(), 1);
    EXPECT_EQ(g.stageGroup[2].AllPlanetNum(), 3);
    EXPECT_EQ(g.AllPlanetNum(), 7);
    EXPECT_EQ(g.AllBosePlanetNum(), 2);
    EXPECT_TRUE(Logged("Bose Planet Number : 2"));
}

TEST_F(PlanetStageGroupTest, WaveCursorAndRelayCountsFollowInitAndClears) {
    PlanetStageGroup g = ThreeWaves();
    g.Init();
    EXPECT_EQ(g.GetCurrentWaveNum(), 0);
    // This is the size of the wave under the cursor, so it goes from 3 to 1 after one clear and is
    // 0 past the end.
    EXPECT_EQ(g.SelectedStagePlanetNum(), 3);
    PlanetStage* wave = g.GetCurrentPlanetStageWave();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->smallPlanetNum, 2);
    wave->smallPlanetNum = 0;  // the spawner counts down
    EXPECT_EQ(wave->AllPlanetNum(), 3) << "the wave's size does not change while it is played";
    g.ClearWave();
    EXPECT_EQ(g.SelectedStagePlanetNum(), 1);
    g.ClearWave();
    g.ClearWave();
    EXPECT_EQ(g.GetCurrentPlanetStageWave(), nullptr) << "past the last wave there is none";
    EXPECT_EQ(g.SelectedStagePlanetNum(), 0);
    // The cursor stands past the last wave and the first wave's small planets are used up; Init()
    // has to undo both.
    g.Init();
    EXPECT_EQ(g.GetCurrentWaveNum(), 0);
    EXPECT_EQ(g.stageGroup[0].smallPlanetNum, 2);
}

TEST_F(PlanetStageGroupTest, SlotsFillAndEmpty) {
    StagePlanet s = Slot(PlanetSize::Middle, 1, 2);
    EXPECT_TRUE(s.IsEmpty());
    s.Filled();
    EXPECT_FALSE(s.IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(PlanetStageGroupTest, InitOfAStageWithoutWavesChangesNothing) {
    PlanetStageGroup g;
    // This moves the cursor to 1 although there is no wave. Init() leaves it there, whereas a
    // reset would show as 0 below.
    g.ClearWave();
    g.Init();
    EXPECT_EQ(g.GetCurrentWaveNum(), 1);
    EXPECT_EQ(g.AllPlanetNum(), 0);
}

}  // namespace
