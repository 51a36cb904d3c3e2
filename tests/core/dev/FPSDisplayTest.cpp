/*
 * Tests the frame-rate read-out in two ways: its static helpers are called directly with numbers,
 * and live components are run through frames and scene loads. Each frame's duration feeds a
 * running average, which is then formatted as text. The scene test relies on the static scene
 * registry, which is emptied after every test.
 */
#include "core/dev/FPSDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class FPSDisplayTest : public HeadlessFixture {
  protected:
    void TearDown() override {
        HeadlessFixture::TearDown();
        // Scenes are registered through static calls, so the registry is emptied here to keep one
        // test's scenes out of the next.
        SceneManager::ClearRegistry();
    }
};

TEST_F(FPSDisplayTest, TheLabelIsATwentyFifthOfTheScreenHigh) {
    struct Case {
        int screen, label;
    };
    // The division drops the fraction: 1920 / 25 = 76.8 gives 76, and a screen of 24 gives 0.
    for (const Case& c : {Case{1920, 76}, Case{1080, 43}, Case{800, 32}, Case{24, 0}})
        EXPECT_EQ(FPSDisplay::LabelHeight(c.screen), c.label) << c.screen;
}

TEST_F(FPSDisplayTest, TheTextShowsMillisecondsAndARoundedRateAndNeverAnInfiniteOne) {
    struct Case {
        float average;
        const char* text;
    };
    // The rate is the inverse of the average, rounded: 1 / 0.0041 = 243.9 shows as 244. An average
    // of zero has no inverse and shows 0 fps.
    for (const Case& c : {Case{1.f / 60.f, "16.7 ms (60 fps)"}, Case{0.05f, "50.0 ms (20 fps)"},
                          Case{0.f, "0.0 ms (0 fps)"}, Case{0.0041f, "4.1 ms (244 fps)"}})
        EXPECT_EQ(FPSDisplay::Text(c.average), c.text);
}

TEST_F(FPSDisplayTest, TheAverageMovesATenthOfTheWayAndSettlesOnASteadyRate) {
    EXPECT_FLOAT_EQ(FPSDisplay::Smooth(0.f, 0.1f), 0.01f);
    // The new average is old + (sample - old) / 10, here 0.02 - 0.001 = 0.019.
    EXPECT_FLOAT_EQ(FPSDisplay::Smooth(0.02f, 0.01f), 0.019f);
    auto* display = MakeWith<FPSDisplay>("FPSDisplay");
    // Ten seconds at this step are about 600 frames. Each leaves nine tenths of the remaining gap,
    // so the starting value no longer shows in the text.
    Advance(10.f, 1.f / 60.f);
    EXPECT_EQ(FPSDisplay::Text(display->deltaTime), "16.7 ms (60 fps)");
    // Real time: a paused game still reads its frame rate.
    Time::SetTimeScale(0.f);
    Advance(10.f, 1.f / 30.f);
    EXPECT_EQ(FPSDisplay::Text(display->deltaTime), "33.3 ms (30 fps)");
    Time::SetTimeScale(1.f);
}

TEST_F(FPSDisplayTest, OneReadOutLivesAcrossSceneLoads) {
    SceneManager::Register("First", 0, [] { GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>(); });
    SceneManager::Register("Second", 1, [] { GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>(); });
    SceneManager::LoadScene("First");
    SceneManager::FlushLoads();
    Step();
    auto* first = GameObject::FindObjectOfType<FPSDisplay>();
    ASSERT_NE(first, nullptr);
    const Ref<FPSDisplay> kept = first;
    SceneManager::LoadScene("Second");
    SceneManager::FlushLoads();
    Step();
    // The duplicate gets two frames to start and to be removed before the count is taken.
    Step();
    EXPECT_TRUE(kept) << "the first survives the load";
    EXPECT_EQ(GameObject::FindObjectsOfType<FPSDisplay>().size(), 1u) << "the second removed itself";
}
}  // namespace
