/*
 * Runs objects that deactivate themselves a short, scaled-time delay after creation, unless they
 * are marked to stay active.
 */
#include "core/framework/InitActiveState.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
struct Subscriber : Component {
    bool started = false;
    void Start() override { started = true; }
};

class InitActiveStateTest : public HeadlessFixture {};
}  // namespace

TEST_F(InitActiveStateTest, HidesItselfAfterItsCreationCodeRan) {
    GameObject* panel = MakeObject("Panel");
    auto* sub = panel->AddComponent<Subscriber>();
    panel->AddComponent<InitActiveState>();
    // The two advances bracket the delay: still active after 0.08 s, hidden by 0.13 s. Start of
    // the other component has to run within the first part.
    Advance(0.08f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(sub->started);
    Advance(0.05f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InitActiveStateTest, StaysWhenMarkedActiveAndWaitsForScaledTime) {
    GameObject* kept = MakeObject("Kept");
    kept->AddComponent<InitActiveState>()->isActive = true;
    // Time stops before the second object exists, so none of its delay can elapse until the scale
    // is restored.
    Time::SetTimeScale(0.f);
    GameObject* paused = MakeObject("Paused");
    paused->AddComponent<InitActiveState>();
    Advance(0.5f);
    EXPECT_TRUE(paused->activeSelf()) << "the delay is in scaled time";
    Time::SetTimeScale(1.f);
    Advance(0.2f);
    EXPECT_FALSE(paused->activeSelf());
    // The marked object has lived through the same 0.2 s of scaled time that hid the other one.
    EXPECT_TRUE(kept->activeSelf());
}
