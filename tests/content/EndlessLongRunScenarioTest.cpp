// Ten minutes of an endless run on the real "Main", headless in simulated time, played by the scripted
// player (the loadout fires by itself, the planet flies to the item pickups and comes back each time it
// dies): every squad, obstacle, boss, item and warning comes and goes through the levels up to the last. The
// count of objects in the world, sampled every 20 s, levels off: planes, missiles and effects are pooled
// copies used again, and what is made afresh (hazards, items, warnings) goes again, so the second half of the
// run never holds many more objects than the first minutes did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/endless/ScoreMgr_Infinity.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/EndlessRunDriver.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

class EndlessLongRunScenarioTest : public ContentFixture {
  protected:
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }
};

TEST_F(EndlessLongRunScenarioTest, TenMinutesKeepTheCountOfObjectsLevel) {
    constexpr float kSample = 20.f;
    constexpr int kSamples = 30;  // ten minutes
    LoadMainAsReturningPlayer();
    Step();
    EndlessRunDriver run(*engine);
    run.Start();
    std::vector<size_t> counts;
    for (int i = 0; i < kSamples; ++i) {
        run.Play(kSample, kFrame);
        counts.push_back(run.Objects());
    }
    ASSERT_TRUE(SpawnMgr_Infinity::Instance()->IsRunning()) << "the run lasted the ten minutes";
    ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance();
    EXPECT_EQ(score->GetLevel(), score->maxLevel - 1) << "it reached the last level";
    EXPECT_GT(score->numOfPlanesDestroyed, 100);

    std::printf("objects every %.0f s:", kSample);
    for (size_t c : counts) std::printf(" %zu", c);
    std::printf("\n");
    // The first four minutes reach the last level's pace; the last five peak no higher, within the swing of
    // a few squads (about 3 %).
    auto peak = [&](int from, int to) {
        return *std::max_element(counts.begin() + from, counts.begin() + to);
    };
    const size_t early = peak(0, 12);
    EXPECT_LE(peak(15, kSamples), early + early * 3 / 100) << "the count keeps growing";
    // Nor does it creep: the last minute peaks no higher than the fifth did.
    const size_t fifth = peak(12, 15);
    EXPECT_LE(peak(kSamples - 3, kSamples), fifth + fifth * 3 / 100);
}

}  // namespace
