/*
 * Plays each kind of tween frame by frame in a headless engine and checks the value it leaves on
 * the image or transform. Objects are built inactive, given their durations and targets, then
 * activated, after which play starts a run and Step or Advance moves it on. The tests pin down the
 * timing of a run, what interrupting or repeating one does, and how a reversed run swaps its ends
 * for that run only and restores them afterwards.
 */
#include "clientlib/tween/ZorvanTween.h"

#include <gtest/gtest.h>

#include "clientlib/tween/ColorTweens.h"
#include "clientlib/tween/MoveTweens.h"
#include "clientlib/tween/ProgressTween.h"
#include "clientlib/tween/RotateTween.h"
#include "clientlib/tween/ScaleTween.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using namespace Zorvan::Tween;

class ZorvanTweenTest : public HeadlessFixture {
  protected:
    void TearDown() override {
        // The time scale is global and one test sets it to 0, so it goes back to 1 before the base
        // class tears down.
        Time::SetTimeScale(1.f);
        HeadlessFixture::TearDown();
    }
    // A tween on an object that wakes after its scene values are set, as a template's would.
    template <class T>
    T* MakeAsleep() {
        GameObject* go = MakeObject("Tweened");
        go->SetActive(false);
        // This pointer follows the object made last. A test with two tweens has to finish checking
        // the first one's image before it makes the second.
        image = go->AddComponent<UI::Image>();
        return go->AddComponent<T>();
    }
    template <class T>
    T* Make(float duration, float startDelay = 0.f) {
        T* t = MakeAsleep<T>();
        t->duration = duration;
        t->startDelay = startDelay;
        return t;
    }
    template <class T>
    T* Awake(T* t) {
        t->gameObject()->SetActive(true);
        return t;
    }
    // Seconds of frames of `dt` until the tween's end callbacks ran.
    float RunLength(ZorvanTween* t, float dt) {
        int ends = 0;
        t->onEnd.Add([&ends] { ++ends; });
        float elapsed = 0.f;
        t->play();
        // The 10 s cap turns a tween that never ends into a wrong length instead of a hanging
        // test.
        while (ends == 0 && elapsed < 10.f) {
            Step(dt);
            elapsed += dt;
        }
        return elapsed;
    }
    UI::Image* image = nullptr;
};

TEST_F(ZorvanTweenTest, ARunLastsItsAuthoredDurationAtAnyFrameRate) {
    struct Case {
        float duration, dt;
    };
    for (Case c : {Case{0.6f, 1 / 60.f}, Case{0.6f, 1 / 30.f}, Case{2.f, 1 / 60.f}}) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << 1 / c.dt << " fps");
        // One frame at this case's rate comes first, because play already reads the delta of the
        // current frame; otherwise the run would begin with the previous case's delta.
        Step(c.dt);
        auto* t = Awake(Make<ColorTween>(c.duration));
        t->fromColor = Color::black();
        t->toColor = Color::white();
        // Up to two and a half frames of slack for the first and last frame: about 0.04 s at 60
        // fps and 0.08 s at 30 fps.
        EXPECT_NEAR(RunLength(t, c.dt), c.duration, 2.5f * c.dt);
        EXPECT_EQ(image->color, Color::white());
    }
}

TEST_F(ZorvanTweenTest, AFrameAppliesTheCurveOfItsProgressBetweenFromAndTo) {
    Step(0.1f);
    auto* t = Awake(Make<ColorTween>(1.f));
    t->fromColor = Color(1, 0, 0, 1);
    t->toColor = Color(0, 0, 1, 1);
    // Squaring separates curve from progress: at progress 0.1 the curve gives 0.01, so red is 0.99
    // and blue 0.01.
    t->animCurve = [](float p) { return p * p; };
    t->play();  // the first reading uses the delta of the frame of the call: progress 0.1
    EXPECT_NEAR(image->color.r, 1 - 0.01f, 1e-4f);
    EXPECT_NEAR(image->color.b, 0.01f, 1e-4f);
    Step(0.2f);
    // 0.1 + 0.2 + 0.2 = 0.5, squared 0.25, which leaves red at 0.75.
    Step(0.2f);  // progress 0.5
    EXPECT_NEAR(image->color.r, 0.75f, 1e-4f);
}

TEST_F(ZorvanTweenTest, PlayWhileRunningStartsNoSecondRun) {
    auto* t = Awake(Make<ColorTween>(0.5f));
    int starts = 0;
    t->onStart.Add([&starts] { ++starts; });
    t->play();
    t->play();
    Step();
    t->play();
    EXPECT_EQ(starts, 1);
}

TEST_F(ZorvanTweenTest, ATweenDeactivatedMidRunPlaysAgainOnceBack) {
    auto* t = Awake(Make<MoveXTween>(0.5f));
    t->targetLocalX = 100.f;
    t->play();
    Advance(0.2f);
    t->gameObject()->SetActive(false);
    // Play starts nothing while a run is on, so the flag has to drop with the deactivation or the
    // tween could not be played again.
    EXPECT_FALSE(t->isCoroutineStart);
    t->gameObject()->SetActive(true);
    // Back to x 0, with y at 7 to show that a move along x leaves the other axes alone.
    t->transform()->SetLocalPosition({0, 7, 0});
    int ends = 0;
    t->onEnd.Add([&ends] { ++ends; });
    t->play();
    EXPECT_TRUE(t->isCoroutineStart);
    Advance(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(t->transform()->localPosition(), (Vector3{100, 7, 0}));
}

TEST_F(ZorvanTweenTest, StartDelayWaitsOnRealTimeOnlyAndScaledTimeFreezesWithTheGame) {
    // With the game's clock stopped, only a tween that runs on real time can get anywhere.
    Time::SetTimeScale(0.f);
    auto* real = Make<ProgressTween>(0.5f, 0.3f);
    real->image = image;
    Awake(real);
    real->play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.f);  // still in its delay
    // 0.85 s in all, just past the 0.3 s delay plus the 0.5 s run.
    Advance(0.6f);
    EXPECT_FALSE(real->isCoroutineStart);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);

    auto* scaled = Awake(Make<ScaleTween>(0.5f, 2.f));
    scaled->ignoreTimeScale = false;
    int starts = 0;
    scaled->onStart.Add([&starts] { ++starts; });
    scaled->play();
    EXPECT_EQ(starts, 1);  // no delay on scaled time
    // Longer than the 2 s delay and 0.5 s run together, so a tween that counted real time would
    // have ended by now.
    Advance(3.f);
    EXPECT_TRUE(scaled->isCoroutineStart);  // paused game: never ends
}

TEST_F(ZorvanTweenTest, HideOnCompletionEndsInactiveAtTheFromColour) {
    auto* t = Make<ColorTween>(0.2f);
    t->hideOnCompletion = true;
    t->fromColor = Color::clear();
    t->toColor = Color::white();
    Awake(t)->play();
    Advance(0.4f);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // The colour is put back to its start as well, so the object does not show the end colour when
    // it is next activated.
    EXPECT_EQ(image->color, Color::clear());
}

TEST_F(ZorvanTweenTest, ReverseDuringAForwardRunEndsOnTheForwardFromAndSwapsBack) {
    auto* t = Awake(Make<ColorTween>(0.4f));
    t->fromColor = Color::black();
    t->toColor = Color::white();
    t->play();
    Advance(0.1f);
    t->playReverse();
    EXPECT_TRUE(t->isSwaped);
    // A whole 0.4 s run fits in here. The two colours stay swapped until it ends and are then
    // exchanged back.
    Advance(0.5f);
    EXPECT_EQ(image->color, Color::black());
    EXPECT_FALSE(t->isSwaped);
    EXPECT_EQ(t->fromColor, Color::black());
    EXPECT_EQ(t->toColor, Color::white());
}

TEST_F(ZorvanTweenTest, ScaleReverseTwiceBeforeTheEndIsOneReversedRun) {
    auto* t = Awake(Make<ScaleTween>(0.3f, 0.5f));
    t->fromScale = {0, 0, 0};
    t->toScale = {1, 1, 1};
    // Puts the object at its end scale, where a reversed run begins.
    t->toEndFrame();
    t->playReverseTween();
    t->playReverse();
    EXPECT_EQ(t->fromScale, (Vector3{1, 1, 1}));  // swapped once, not back
    // Enough for the 0.3 s run only because the reversal skips the 0.5 s delay; with the delay it
    // would take 0.8 s.
    Advance(0.5f);
    EXPECT_EQ(t->transform()->localScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(t->fromScale, (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(t->startDelay, 0.5f);  // the one-run zero delay is undone
}

TEST_F(ZorvanTweenTest, MoveYReversedReturnsToThePreviousStartAndKeepsItsForwardTarget) {
    auto* t = Awake(Make<MoveYTween>(0.2f));
    t->targetLocalY = 50.f;
    // The y of 10 is the start that the first play has to remember, since the reversed run goes
    // back to it; x 3 must survive both runs.
    t->transform()->SetLocalPosition({3, 10, 0});
    t->play();
    Advance(0.4f);
    EXPECT_EQ(t->transform()->localPosition(), (Vector3{3, 50, 0}));
    t->playReverse();
    Advance(0.4f);
    EXPECT_EQ(t->transform()->localPosition(), (Vector3{3, 10, 0}));
    EXPECT_FLOAT_EQ(t->targetLocalY, 50.f);
}

TEST_F(ZorvanTweenTest, ProgressFillsAndRaisesItsEventAtTheEnd) {
    auto* t = Make<ProgressTween>(1.f);
    t->image = image;
    Awake(t);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.f);
    int raised = 0;
    t->endTweenEvent.Add([&raised] { ++raised; });
    t->play();
    Advance(0.5f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.03f);
    EXPECT_EQ(raised, 0);
    // 1.1 s in all, past the 1 s duration, so the event has been raised by now and must not have
    // been raised twice.
    Advance(0.6f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}

TEST_F(ZorvanTweenTest, RotationStopsAndHidesTheIconWhenTurnedOff) {
    auto* t = MakeAsleep<RotateTween>();
    t->rotationSpeed = 10.f;
    Awake(t);
    t->enableRotation(true);
    Step();
    Step();
    EXPECT_EQ(image->color, Color::white());
    // Remembered so that the frames after switching off can be shown to add no further turn.
    const float turned = t->transform()->localRotation();
    EXPECT_GT(turned, 0.f);
    t->enableRotation(false);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(t->transform()->localRotation(), turned);
    EXPECT_EQ(image->color, Color::clear());
}

}  // namespace
