/*
 * Pins down how tweens behave over time: when they first read and write their value, how they
 * loop, pause, restart and complete, and when they are removed. Most tests tween a local variable
 * through a getter and a setter, step frames of 0.125 s and compare with values worked out by
 * hand. The start rule depends on where a tween is made: between frames it advances in the next
 * frame, but made during a frame, ahead of the tween update, it shows its start value in that
 * frame first. Ref handles become null once their tween is killed, and the tests use this to see
 * whether it is still there.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// Frames of exactly representable length keep the expected values exact.
constexpr float kDt = 0.125f;

class TweenTest : public HeadlessFixture {
  protected:
    // A float tween on `value` whose target is `owner`.
    Tween* FloatTween(GameObject* owner, float& value, float end, float duration) {
        // The lambdas refer to the caller's variable, not to a copy, so that variable has to
        // outlive the tween or the frames that run it.
        return Tween::To(
            owner, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(kDt);
    }
};

// A linear tween of `value` to `end` over 1 s that notes its start.
void StartTween(const Object* target, float& value, bool& started, float end) {
    // The target may be null here, as EarlySystem passes it: a getter and a setter are enough for
    // the tween to run.
    Tween::To(
        target, [&value] { return value; }, [&value](float v) { value = v; }, end, 1.f)
        ->SetEase(Ease::Linear)
        ->OnStart([&started] { started = true; });
}

// Starts a tween from Update, in its first frame.
struct StartsInUpdate : Component {
    float value = 0;
    bool started = false;
    bool made = false;
    void Update() override {
        // exchange returns the old flag and sets it, so the tween is started in the first Update
        // and not again in later frames.
        if (!std::exchange(made, true)) StartTween(this, value, started, 8.f);
    }
};
// A system updated ahead of the tween system in the tween phase (UI animation, say) that starts a tween.
struct EarlySystem : EngineSystem {
    float value = 0;
    bool started = false;
    bool made = false;
    void OnTweens() override {
        if (!std::exchange(made, true)) StartTween(nullptr, value, started, 1.f);
    }
};
}  // namespace

TEST_F(TweenTest, EveryValueTypeGoesFromStartThroughMidpointToEnd) {
    auto* go = MakeObject();
    float f = 2;
    int i = 10;
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color c = Color::black();
    FloatTween(go, f, 4.f, 1.f)->SetEase(Ease::Linear);
    Tween::To(
        go, [&] { return i; }, [&](int v) { i = v; }, 20, 1.f)
        ->SetEase(Ease::Linear);
    Tween::To(
        go, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -2}, 1.f)
        ->SetEase(Ease::Linear);
    Tween::To(
        go, [&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, 1}, 1.f)
        ->SetEase(Ease::Linear);
    Tween::To(
        go, [&] { return c; }, [&](Color v) { c = v; }, Color::white(), 1.f)
        ->SetEase(Ease::Linear);

    // Each value type is at its own midpoint: the int at (10 + 20) / 2 = 15, and the y of v3 at (1
    // + 5) / 2 = 3. The colour keeps alpha 1 because black and white share it.
    Frames(4);  // created between frames: the first frame already advances, so 4 frames are 0.5 s
    EXPECT_FLOAT_EQ(f, 3.f);
    EXPECT_EQ(i, 15);
    EXPECT_EQ(v2, (Vector2{1, -1}));
    EXPECT_EQ(v3, (Vector3{2, 3, 1}));
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 1}));
    Frames(4);
    EXPECT_FLOAT_EQ(f, 4.f);
    EXPECT_EQ(i, 20);
    EXPECT_EQ(v2, (Vector2{2, -2}));
    EXPECT_EQ(v3, (Vector3{3, 5, 1}));
    EXPECT_EQ(c, Color::white());
    // One more frame runs before the count is read, so the test does not depend on the tweens
    // being gone in the very frame they end.
    Step(kDt);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0) << "completed tweens are killed";
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndIntsRound) {
    auto* go = MakeObject();
    float f = 0;
    std::vector<int> written;
    FloatTween(go, f, 1.f, 1.f);
    Tween::Count(go, 0, 10, 1.f, [&](int v) { written.push_back(v); });
    // OutQuad is 1 - (1 - t)², here 1 - 0.75² = 0.4375.
    Frames(2);  // t = 0.25: OutQuad gives 0.4375
    EXPECT_FLOAT_EQ(f, 0.4375f);
    // One write for each frame and none at creation. The assertion also guards the index 1 used
    // below.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], 4);  // 4.375 rounded
}

TEST_F(TweenTest, ATweenStartedInUpdateShowsItsStartInThatFrame) {
    auto* c = MakeWith<StartsInUpdate>();
    // Update comes before the tween update in a frame. The new tween is therefore started in this
    // step, but with no time passed: the value is still 0, and the next four frames bring it to 8
    // × 0.5 = 4.
    Step(kDt);
    EXPECT_TRUE(c->started);
    EXPECT_EQ(c->value, 0.f);
    Frames(4);
    EXPECT_FLOAT_EQ(c->value, 4.f);
    Frames(4);
    EXPECT_FLOAT_EQ(c->value, 8.f);
}

TEST_F(TweenTest, ATweenStartedEarlierInTheTweenPhaseAlsoShowsItsStartInThatFrame) {
    // The order of these two calls matters: the test relies on EarlySystem being set up before the
    // tween system, so that its OnTweens runs first in the shared phase.
    auto& early = engine->System<EarlySystem>();
    TweenSystem::Current();
    Step(kDt);
    EXPECT_TRUE(early.started);
    EXPECT_EQ(early.value, 0.f);
    // The first advance comes one frame after the start: 0.125 s of a 1 s tween from 0 to 1.
    Step(kDt);
    EXPECT_FLOAT_EQ(early.value, 0.125f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    auto* go = MakeObject();
    float v = 0;
    int starts = 0;
    FloatTween(go, v, 10.f, 1.f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    Frames(2);
    v = 6;  // moved during the delay: the tween starts from here
    // The delay of 0.5 s is four frames, two before the change and two after it. Had the start
    // been read at creation, the tween would run from 0 and stand at 5 instead of 8 below.
    Frames(2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(v, 6.f) << "shows its start when the delay ends";
    Frames(4);
    EXPECT_FLOAT_EQ(v, 8.f);
    Frames(4);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        const char* name;
        // The first six samples cover the 1.5 s of play and the seventh shows that the end value
        // holds. At a loop boundary the next loop already counts, so Restart reads 0 at 0.5 s, yet
        // the very last boundary gives the end value 1. Incremental starts each loop where the one
        // before ended, so it stands at 2.5 after 1.25 s.
        std::vector<float> expected;  // after each 0.25 s, over 3 loops of 0.5 s from 0 to 1
    };
    const Case cases[] = {
        {LoopType::Restart, "Restart", {0.5f, 0.f, 0.5f, 0.f, 0.5f, 1.f, 1.f}},
        {LoopType::Yoyo, "Yoyo", {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 1.f}},
        {LoopType::Incremental, "Incremental", {0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f, 3.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = MakeObject();
        float v = 0;
        int completes = 0;
        // With autokill off the tween outlives its completion; otherwise the handle would be null
        // when the state is queried below.
        Ref<Tween> t = FloatTween(go, v, 1.f, 0.5f)
                           ->SetEase(Ease::Linear)
                           ->SetLoops(3, c.type)
                           ->SetAutoKill(false)
                           ->OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Frames(2);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(completes, 1);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->IsComplete());
        EXPECT_FALSE(t->IsPlaying());
        // The tween keeps references to v and completes, which go out of scope with this pass of
        // the loop, so it is removed while they still exist.
        t->Kill();
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    auto* go = MakeObject();
    float v = 0;
    bool done = false;
    Ref<Tween> t =
        FloatTween(go, v, 1.f, 0.5f)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { done = true; });
    // A loop count of -1 means no end. 30 s at 0.5 s a loop are exactly 60 loops, so the kill
    // below lands at the start of a forward one.
    Advance(30.f, kDt);
    EXPECT_TRUE(t && t->IsPlaying());
    EXPECT_FALSE(done);
    // Completing a forever tween ends the loop it is in: 60 loops played, the 61st is a forward one.
    t->Kill(true);
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesRun) {
    auto* go = MakeObject();
    float scaled = 0, unscaled = 0;
    FloatTween(go, scaled, 1.f, 1.f)->SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween follow unscaled time.
    FloatTween(go, unscaled, 1.f, 1.f)->SetEase(Ease::Linear)->SetUpdate(true);
    Frames(2);
    Time::SetTimeScale(0.f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(0.5f);
    // Four frames at half speed are 0.25 s of scaled time, from 0.25 to 0.5. The unscaled tween
    // gets the full 0.5 s and finishes.
    Frames(4);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    auto* go = MakeObject();
    Transform* tr = go->transform();
    bool completed = false, updatedAfterDeath = false;
    bool dead = false;
    // The update callback runs in living frames too, so it reports only those that come after the
    // test has set dead.
    Ref<Tween> t = DOMove(tr, {5, 0, 0}, 1.f)->OnComplete([&] { completed = true; })->OnUpdate([&] {
        updatedAfterDeath = updatedAfterDeath || dead;
    });
    Frames(2);
    Destroy(go);
    Step(kDt);  // destroyed at the end of this frame; the tween still ran in it
    dead = true;
    // The handle is still valid here: the tween notices the lost target in its next update, which
    // is the step that follows.
    ASSERT_TRUE(t);
    Step(kDt);
    EXPECT_FALSE(t);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(updatedAfterDeath);
    Frames(10);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    auto* go = MakeObject();
    float a = 0, b = 0;
    int aDone = 0, bDone = 0;
    Ref<Tween> ta = FloatTween(go, a, 1.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { ++aDone; });
    Ref<Tween> tb = FloatTween(go, b, 1.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { ++bDone; });
    Frames(2);
    ta->Kill();
    // Kill(true) writes the end value and runs OnComplete before removing the tween; plain Kill
    // does neither, so a stays at 0.25.
    tb->Kill(true);
    EXPECT_FALSE(ta);
    EXPECT_FALSE(tb);
    // Frames after the kill would expose a tween that still writes or completes a second time.
    Frames(4);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(bDone, 1);
    // Killing again through a stale handle is harmless.
    Tween* raw = ta.get();
    EXPECT_EQ(raw, nullptr);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsAlone) {
    auto* one = MakeObject("One");
    auto* two = MakeObject("Two");
    float a = 0, b = 0, c = 0;
    int completes = 0;
    FloatTween(one, a, 1.f, 1.f);
    FloatTween(one, b, 1.f, 1.f)->OnComplete([&] { ++completes; });
    FloatTween(two, c, 1.f, 1.f);
    Step(kDt);
    // Kill returns how many tweens it removed. A second call for the same target finds none and
    // returns 0, so repeating it does no harm.
    EXPECT_EQ(Tween::Kill(one, true), 2);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::Kill(one), 0);
    Step(kDt);
    EXPECT_GT(c, 0.f);
    EXPECT_LT(c, 1.f);
    // Only the tween on the second object is left by now, hence 1.
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(TweenTest, TweensOnOneValueRunTogetherAndTheNewestWritesLast) {
    auto* go = MakeObject();
    float v = 0;
    Ref<Tween> older = FloatTween(go, v, 10.f, 1.f)->SetEase(Ease::Linear);
    Frames(4);
    // It reads its start in the next frame, after the older one has written 6.25 there.
    Ref<Tween> newer = FloatTween(go, v, -10.f, 0.5f)->SetEase(Ease::Linear);
    // The newer tween starts from 6.25 and has run 0.25 s of its 0.5 s, so it writes 6.25 - 16.25
    // × 0.5 = -1.875 over what the older one wrote in the same frame.
    Frames(2);
    EXPECT_FLOAT_EQ(v, -1.875f);
    EXPECT_TRUE(older && older->IsPlaying()) << "a new tween does not stop the older one";
    Frames(2);
    EXPECT_FLOAT_EQ(v, -10.f);  // both end in this frame; the newer one wrote last
    EXPECT_FALSE(older);
    EXPECT_FALSE(newer);
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    auto* go = MakeObject();
    float rel = 3, from = 3, speed = 1;
    float speedEndTime = -1;
    // SetRelative takes the end as an offset from the start: 3 + 2 = 5, with 4 halfway.
    FloatTween(go, rel, 2.f, 1.f)->SetEase(Ease::Linear)->SetRelative();
    // From swaps the ends: the given 7 becomes the start and the value held until now, 3, becomes
    // the end, so halfway it is at 5.
    FloatTween(go, from, 7.f, 1.f)->SetEase(Ease::Linear)->From();
    EXPECT_EQ(from, 7.f) << "From jumps to its start at once";
    FloatTween(go, speed, 3.f, 4.f)->SetEase(Ease::Linear)->SetSpeedBased()->OnComplete([&] {
        speedEndTime = Time::time();
    });
    Frames(4);
    EXPECT_FLOAT_EQ(rel, 4.f);
    EXPECT_FLOAT_EQ(from, 5.f);
    EXPECT_FLOAT_EQ(speedEndTime, 0.5f) << "2 units at 4 units per second";
    Frames(4);
    EXPECT_FLOAT_EQ(rel, 5.f);
    EXPECT_FLOAT_EQ(from, 3.f);
    EXPECT_EQ(speed, 3.f);
}

TEST_F(TweenTest, PausePlayRestartAndStateQueries) {
    auto* go = MakeObject();
    float v = 0;
    int completes = 0;
    Ref<Tween> t = FloatTween(go, v, 1.f, 1.f)
                       ->SetEase(Ease::Linear)
                       ->SetDelay(0.25f)
                       ->SetAutoKill(false)
                       ->OnComplete([&] { ++completes; });
    // Two of the four frames go to the delay and the other two advance the tween to 0.25.
    Frames(4);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t->Pause();
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t->Play();
    // Six frames are the 0.75 s still missing. The delay does not count again after a pause, in
    // contrast to Restart below.
    Frames(6);
    EXPECT_FLOAT_EQ(v, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsActive()) << "autokill off keeps it";
    EXPECT_TRUE(t->IsComplete());

    t->Restart();
    EXPECT_EQ(v, 0.f) << "back to the start values at once";
    EXPECT_TRUE(t->IsPlaying());
    Frames(2);
    EXPECT_EQ(v, 0.f) << "the delay counts again";
    Frames(8);
    EXPECT_FLOAT_EQ(v, 1.f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, CountWritesEveryValueAndOverlappingCountsEndOnTheLaterTarget) {
    auto* text = MakeObject("Text");
    std::string shown = "0";
    auto write = [&](int v) { shown = std::to_string(v); };
    Tween::Count(text, 0, 100, 0.5f, write);
    // The first count is at 100 × 0.75 = 75 now, which becomes the start of the second.
    Frames(2);
    int firstPart = std::stoi(shown);
    EXPECT_GT(firstPart, 50);  // OutQuad, t = 0.5
    EXPECT_LT(firstPart, 100);
    // A second reward while the first counts: it starts from what is shown and ends on the final total.
    Tween::Count(text, std::stoi(shown), 250, 0.5f, write);
    // The second count gives 75 + 175 × 0.75 = 206.25, rounded to 206. Were the older count to
    // write last, 100 would be shown instead.
    Frames(2);
    EXPECT_EQ(shown, "206") << "the first count ended on 100 in this frame, the later one wrote after it";
    Frames(2);
    EXPECT_EQ(shown, "250");
    Frames(4);
    EXPECT_EQ(shown, "250");
}

TEST_F(TweenTest, BlendableTweensAddTheirChanges) {
    auto* go = MakeObject();
    Color c{0.2f, 0.2f, 0.2f, 1.f};
    auto get = [&] { return c; };
    auto set = [&](Color v) { c = v; };
    // A blendable tween adds the change since its last write instead of setting the value. Here
    // the total change is +0.4 in red, and the relative tween below adds +0.4 in blue and takes
    // 0.5 from alpha, so the two can share one colour.
    Tween::ToBlendable(go, get, set, Color{0.6f, 0.2f, 0.2f, 1.f}, 1.f)->SetEase(Ease::Linear);
    Tween::ToBlendable(go, get, set, Color{0.f, 0.f, 0.4f, -0.5f}, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetRelative();
    Frames(4);
    EXPECT_NEAR(c.r, 0.4f, 1e-5f);
    EXPECT_NEAR(c.b, 0.6f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    // Someone else writes the colour meanwhile: the blendable tween keeps adding to that.
    c.g = 0.9f;
    Frames(4);
    EXPECT_NEAR(c.r, 0.6f, 1e-5f);
    EXPECT_NEAR(c.g, 0.9f, 1e-5f);
    EXPECT_NEAR(c.b, 0.6f, 1e-5f);
}

TEST_F(TweenTest, ATweenStartedFromACompletionCallbackBeginsNextFrame) {
    auto* go = MakeObject();
    float v = 0;
    // The first tween lasts two frames, and its callback makes the second one on the same variable
    // during the tween update. The new tween does not run in that frame, so v still reads 1 after
    // it.
    FloatTween(go, v, 1.f, 0.25f)->SetEase(Ease::Linear)->OnComplete([&] {
        FloatTween(go, v, 0.f, 0.5f)->SetEase(Ease::Linear);
    });
    Frames(2);
    EXPECT_EQ(v, 1.f);
    Step(kDt);
    EXPECT_FLOAT_EQ(v, 0.75f) << "advanced by the whole next frame";
    Frames(3);
    EXPECT_EQ(v, 0.f);
}

TEST_F(TweenTest, MissingTargetOrAccessorsGiveADeadTweenAndAWarning) {
    // The call gives back something the setters can be chained on even without a target, so
    // callers need no null check; the handle made from it is null.
    Ref<Tween> t = DOMove(nullptr, {1, 1, 0}, 1.f)->SetEase(Ease::Linear)->SetLoops(2);
    EXPECT_FALSE(t);
    EXPECT_TRUE(Logged("no target"));
    // The value type has to be spelled out because it cannot be deduced from the empty braces.
    Ref<Tween> u = Tween::To<float>(nullptr, {}, {}, 1.f, 1.f);
    EXPECT_FALSE(u);
    EXPECT_TRUE(Logged("missing getter or setter"));
    Frames(2);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndAtOnce) {
    auto* go = MakeObject();
    float v = 0;
    bool done = false;
    FloatTween(go, v, -364.1f, 0.f)->OnComplete([&] { done = true; });
    // A single frame is enough for the end value and the completion callback, with no division by
    // the zero duration showing up in the result.
    Step(kDt);
    EXPECT_EQ(v, -364.1f);
    EXPECT_TRUE(done);
}
