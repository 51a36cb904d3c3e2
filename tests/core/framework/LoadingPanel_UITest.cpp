/*
 * Checks a panel that hides itself after a configurable wait, restarted by each activation and
 * halted while time is paused.
 */
#include "core/framework/LoadingPanel_UI.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
class LoadingPanel_UITest : public HeadlessFixture {};
}  // namespace

TEST_F(LoadingPanel_UITest, HidesItselfAfterItsWaitOfScaledTimeCountedFromEachActivation) {
    GameObject* panel = MakeObject("Panel");
    panel->SetActive(false);
    panel->AddComponent<LoadingPanel_UI>()->waitTime = 1.f;
    panel->SetActive(true);
    Advance(0.6f);
    panel->SetActive(false);  // drops the wait
    panel->SetActive(true);
    // Together the two stretches make 1.2 s, more than the wait of 1 s, so a wait carried over
    // would have hidden the panel here.
    Advance(0.6f);
    EXPECT_TRUE(panel->activeSelf()) << "the wait starts again at the second activation";
    Time::SetTimeScale(0.f);
    Advance(2.f);
    EXPECT_TRUE(panel->activeSelf()) << "paused";
    Time::SetTimeScale(1.f);
    // Since the second activation 0.6 + 0.5 = 1.1 s of scaled time have passed; the paused 2 s do
    // not count.
    Advance(0.5f);
    EXPECT_FALSE(panel->activeSelf());
}
