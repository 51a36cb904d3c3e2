/*
 * Runs sequences frame by frame on the headless fixture and checks where each item lands in time.
 * Tweens write into local floats, callbacks append a name and a time to a shared event list, and
 * the tests compare both after a known number of frames. Building comes first: items are added,
 * then stepping starts the sequence, after which it takes no more. The later tests cover loops,
 * restarting, killing, nesting and targets that die halfway.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// An eighth of a second is exact in binary, so adding up frames brings no rounding error and item
// boundaries fall exactly on a frame.
constexpr float kDt = 0.125f;

class SequenceTest : public HeadlessFixture {
  protected:
    // The tween keeps a reference to `value`, which must outlive it. Linear easing makes the
    // expected value a plain fraction of the duration.
    Tween* Linear(GameObject* owner, float& value, float end, float duration) {
        return Tween::To(
                   owner, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(kDt);
    }
    // Records "name@time" in scaled seconds.
    std::function<void()> Mark(const std::string& name) {
        // Four characters are kept by cutting, not rounding: 0.125 is recorded as "0.12". This
        // gives two decimals for times below 10 seconds.
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time()).substr(0, 4)); };
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    auto* go = MakeObject();
    float a = 0, b = 0, c = 0, d = 0;
    Sequence* s = Sequence::Create();
    s->Append(Linear(go, a, 1.f, 0.5f))                             // 0 .. 0.5
        ->AppendInterval(0.25f)                                     // 0.5 .. 0.75 empty
        ->Append(Linear(go, b, 1.f, 0.5f))                          // 0.75 .. 1.25
        ->Join(Linear(go, c, 2.f, 0.25f))                           // 0.75 .. 1.0
        ->Insert(0.25f, Linear(go, d, 1.f, 0.5f)->SetDelay(0.25f))  // its delay inside: 0.5 .. 1.0
        ->AppendCallback(Mark("end"))
        ->InsertCallback(0.5f, Mark("half"));
    s->OnComplete(Mark("complete"));

    struct Row {
        float a, b, c, d;
    };
    // One row per 0.25 s. In the fourth, at t = 1.0, b is halfway (0.25 of 0.5 s), while c has
    // finished its shorter run and d its delayed one. Joined and inserted items that end early do
    // not move the end, which stays at 1.25.
    const Row expected[] = {
        {0.5f, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0.5f}, {1, 0.5f, 2, 1}, {1, 1, 2, 1},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("t = " + std::to_string((i + 1) * 0.25f));
        Frames(2);
        EXPECT_FLOAT_EQ(a, expected[i].a);
        EXPECT_FLOAT_EQ(b, expected[i].b);
        EXPECT_FLOAT_EQ(c, expected[i].c);
        EXPECT_FLOAT_EQ(d, expected[i].d);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"half@0.50", "end@1.25", "complete@1.25"}));
    // Gives the system one more frame to drop the finished sequence before counting.
    Step(kDt);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(SequenceTest, DelayAndPrependIntervalPushEverythingLater) {
    auto* go = MakeObject();
    float a = 0;
    Sequence* s = Sequence::Create();
    // The prepended interval also moves what was already placed: the callback goes from 0 to 0.25
    // and the tween to 0.25 .. 0.75. The delay adds another 0.25, so the callback fires at 0.5 and
    // the tween is half done at 0.75.
    s->InsertCallback(0.f, Mark("zero"))->Append(Linear(go, a, 1.f, 0.5f))->PrependInterval(0.25f);
    s->SetDelay(0.25f);
    Frames(4);
    EXPECT_EQ(a, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"zero@0.50"}));
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoLoopsPlayBack) {
    auto* go = MakeObject();
    float r = 0, y = 0;
    int rEnds = 0, yEnds = 0, yStarts = 0;
    Sequence* restart = Sequence::Create();
    restart->Append(Linear(go, r, 1.f, 0.5f))->AppendCallback([&] { ++rEnds; });
    restart->SetLoops(2);
    Sequence* yoyo = Sequence::Create();
    yoyo->InsertCallback(0.f, [&] { ++yStarts; })->Append(Linear(go, y, 1.f, 0.5f))->AppendCallback([&] {
        ++yEnds;
    });
    yoyo->SetLoops(2, LoopType::Yoyo);

    // At the turn of a restart loop the sequence already shows the start of the next loop.
    const float expectR[] = {0.5f, 0.f, 0.5f, 1.f};
    // The yoyo shows its end value at the turn, where the restart loop already shows 0. After the
    // last loop there is no next start, so the restart loop rests at 1.
    const float expectY[] = {0.5f, 1.f, 0.5f, 0.f};
    for (int i = 0; i < 4; ++i) {
        Frames(2);
        EXPECT_FLOAT_EQ(r, expectR[i]) << i;
        EXPECT_FLOAT_EQ(y, expectY[i]) << i;
    }
    EXPECT_EQ(rEnds, 2);
    EXPECT_EQ(yEnds, 1) << "turning back at the end does not pass the end callback twice";
    EXPECT_EQ(yStarts, 2) << "at the start, and again when the backward loop reaches it";
}

TEST_F(SequenceTest, RestartPlaysACompletedSequenceAgain) {
    auto* go = MakeObject();
    float a = 0;
    int ends = 0;
    Ref<Sequence> s = Sequence::Create();
    s->Append(Linear(go, a, 1.f, 0.5f))->AppendCallback([&] { ++ends; });
    // Without this the sequence would be killed on completion, and the Ref would be empty when
    // Restart is called.
    s->SetAutoKill(false);
    Frames(5);
    EXPECT_EQ(a, 1.f);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->IsComplete());
    s->Restart();
    // Restart rewinds the value at once, before another frame runs.
    EXPECT_EQ(a, 0.f);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(2);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(ends, 2);
}

TEST_F(SequenceTest, ATweenWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
    auto* doomed = MakeObject("Doomed");
    auto* kept = MakeObject("Kept");
    float a = 0, b = 0;
    bool aDone = false, done = false;
    Sequence* s = Sequence::Create();
    s->Append(Linear(doomed, a, 1.f, 1.f)->OnComplete([&] {
         aDone = true;
     }))->Join(Linear(kept, b, 1.f, 1.f));
    s->OnComplete([&] { done = true; });
    Frames(2);
    // Destruction takes effect after the next frame's tweens have run: two frames before it and
    // one after give 3 * 0.125 = 0.375. The sequence keeps its full length, so b still ends after
    // eight frames.
    Destroy(doomed);
    Frames(6);
    EXPECT_FLOAT_EQ(a, 0.375f) << "last written in the frame the object was destroyed";
    EXPECT_EQ(b, 1.f);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsAtTimeScaleZero) {
    auto* go = MakeObject();
    float scaled = 0, unscaled = 0;
    Sequence::Create()->Append(Linear(go, scaled, 1.f, 0.5f));
    // SetUpdate applies to the sequence that Append returns, so the tween inside follows its
    // clock. Frames still pass at time scale 0, but scaled time stands still.
    Sequence::Create()->Append(Linear(go, unscaled, 1.f, 0.5f))->SetUpdate(true);
    Time::SetTimeScale(0.f);
    Frames(2);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(SequenceTest, KillCompleteRunsEverythingToTheEnd) {
    auto* go = MakeObject();
    float a = 0, b = 0;
    Ref<Sequence> s = Sequence::Create();
    s->Append(Linear(go, a, 1.f, 0.5f))->AppendCallback(Mark("middle"))->Append(Linear(go, b, 2.f, 0.5f));
    s->OnComplete(Mark("complete"));
    Step(kDt);
    // Jumps over the remaining time and runs the outstanding callbacks in order within this call,
    // hence the same time on both events. The Ref is empty as soon as it returns.
    s->Kill(true);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle@0.12", "complete@0.12"}));
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, LaterItemsWriteLastAndSequencesNest) {
    auto* go = MakeObject();
    float v = 0, inner = 0;
    Sequence* in = Sequence::Create();
    in->AppendInterval(0.25f)->Append(Linear(go, inner, 1.f, 0.25f));
    Sequence* s = Sequence::Create();
    // Both tweens write v in each frame and the later one wins. Its start is 1.25, so halfway it
    // gives 1.25 + 0.5 * (-10 - 1.25) = -4.375. The nested sequence begins at 1.0 and its own
    // interval holds `inner` back until 1.25.
    s->Insert(0.f, Linear(go, v, 10.f, 1.f))->Insert(0.f, Linear(go, v, -10.f, 1.f))->Append(in);
    Frames(4);
    EXPECT_FLOAT_EQ(v, -4.375f) << "the second read its start (1.25) after the first one's first write";
    Frames(4);
    EXPECT_EQ(v, -10.f);
    EXPECT_EQ(inner, 0.f);
    Frames(4);
    EXPECT_FLOAT_EQ(inner, 1.f);
}

TEST_F(SequenceTest, OnlyNewTweensCanBeAddedAndOnlyBeforeTheStart) {
    auto* go = MakeObject();
    float a = 0, b = 0;
    Tween* running = Linear(go, a, 1.f, 1.f);
    // One frame is enough to make the tween count as started, so the sequence refuses it below.
    Step(kDt);
    Ref<Sequence> s = Sequence::Create();
    s->AppendInterval(1.f)->Append(running);
    EXPECT_TRUE(Logged("only a new tween"));
    // Starts the sequence; from here even a new tween is turned away.
    Step(kDt);
    s->Append(Linear(go, b, 1.f, 1.f));
    EXPECT_TRUE(Logged("nothing can be added"));
    Frames(2);
    // Four frames have passed since a's tween was made, 4 * 0.125 = 0.5, so the refusal neither
    // stopped nor restarted it.
    EXPECT_FLOAT_EQ(a, 0.5f) << "the refused tween runs on by itself";
    // The refused new tween was left on its own too.
    EXPECT_GT(b, 0.f);
}
