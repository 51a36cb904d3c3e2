/*
 * Exercises routines, the coroutines a component starts and the engine's frames resume, and the
 * delayed calls made with Invoke. Most tests start a routine on a component, move time on with
 * Step for one frame or Advance for a span, and then read what the body recorded. Runner is the
 * shared probe, and the fixture gives each test one on its own object; smaller components are
 * declared inside the tests that need a special body. The last test checks at compile time which
 * callables a wait accepts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/support/HeadlessFixture.h"

namespace {
// Records the frame (and time) at which each step of a routine ran.
struct Runner : Component {
    // Both vectors grow together in Mark, so the same index in each describes the same step. For
    // Seconds and Realtime, index 0 is the start and index 1 the first resume.
    std::vector<uint64_t> frames;
    std::vector<float> times;
    void Mark() {
        frames.push_back(Time::frameCount());
        times.push_back(Time::time());
    }
    // Marks once before the first wait and once after each, so a finished run leaves repeats + 1
    // entries: Seconds(0.f, 2) leaves three.
    Routine Seconds(float s, int repeats = 1) {
        Mark();
        for (int i = 0; i < repeats; ++i) {
            co_await WaitForSeconds(s);
            Mark();
        }
    }
    Routine Realtime(float s) {
        Mark();
        co_await WaitForSecondsRealtime(s);
        Mark();
    }
    // There is no mark before the first wait, so the number of entries equals the number of
    // resumes.
    Routine EndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame();
            Mark();
        }
    }
    // Has no end of its own and runs until something stops it, which makes it the probe for the
    // stopping rules.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark();
        }
    }
    // The coroutine keeps only a reference to log, so the caller's vector must outlive every
    // resume.
    Routine Child(std::vector<std::string>& log) {
        log.push_back("child-start");
        co_await WaitForSeconds(0.1f);
        log.push_back("child-end");
    }
    Routine Parent(std::vector<std::string>& log) {
        log.push_back("parent-start");
        // Awaiting a Routine suspends this one until the child has finished, so with two children
        // in turn the whole body takes two waits of 0.1 s.
        co_await Child(log);
        log.push_back("parent-after-child");
        co_await Child(log);
        log.push_back("parent-end");
    }
};

class RoutineTest : public HeadlessFixture {
  protected:
    Runner* runner = nullptr;
    void SetUp() override {
        HeadlessFixture::SetUp();
        runner = MakeWith<Runner>("Runner");
    }
};
}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitAndAZeroWaitYieldsOneFrame) {
    runner->StartRoutine(runner->Seconds(0.f, 2));
    // The entry for frame 0 is there before any Step, so the body ran inside StartRoutine up to
    // its first wait.
    EXPECT_EQ(runner->frames, (std::vector<uint64_t>{0}));
    Step();
    EXPECT_EQ(runner->frames, (std::vector<uint64_t>{0, 1}));
    Step();
    EXPECT_EQ(runner->frames, (std::vector<uint64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, TimedWaitEndsOnTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float wait, dt;
        uint64_t frame;
    };
    // The expected frame is the wait divided by dt, rounded up: 0.1 / 0.03 is 3.33, so the wait
    // ends on frame 4 at 0.12 s. In the last case, sixty steps of 1/60 must count as a full second
    // although the float sum may fall slightly short.
    for (Case c :
         {Case{0.1f, 0.02f, 5}, Case{0.1f, 0.03f, 4}, Case{0.05f, 0.1f, 1}, Case{1.f, 1.f / 60.f, 60}}) {
        SCOPED_TRACE(testing::Message() << "wait " << c.wait << " dt " << c.dt);
        // The expected frames are absolute, so each case needs a fresh engine and a new runner.
        // gtest calls SetUp before the body and TearDown after it, so the extra pair in this order
        // keeps the calls balanced.
        TearDown();
        SetUp();
        runner->StartRoutine(runner->Seconds(c.wait));
        // The limit of 100 frames turns a wait that never ends into a failed size check instead of
        // a hang; the longest case needs 60.
        for (int i = 0; i < 100 && runner->frames.size() < 2; ++i) Step(c.dt);
        ASSERT_EQ(runner->frames.size(), 2u);
        EXPECT_EQ(runner->frames[1], c.frame);
        EXPECT_GE(runner->times[1] + 1e-5f, c.wait);
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    Runner* realtime = MakeWith<Runner>("Real");
    Runner* eof = MakeWith<Runner>("Eof");
    runner->StartRoutine(runner->Seconds(0.1f));
    realtime->StartRoutine(realtime->Realtime(0.1f));
    eof->StartRoutine(eof->EndOfFrame());
    // All three routines are already waiting when the scale changes, so this also covers waits in
    // progress.
    Time::SetTimeScale(0.f);
    Advance(1.f);
    EXPECT_EQ(runner->frames.size(), 1u);    // scaled: frozen
    EXPECT_EQ(realtime->frames.size(), 2u);  // real time: done
    EXPECT_EQ(eof->frames.size(), 60u);      // end of frame: every frame
    Time::SetTimeScale(1.f);
    // No scaled time passed during the freeze, so the wait still has its whole 0.1 s to go; 0.11
    // leaves a small margin beyond it.
    Advance(0.11f);
    EXPECT_EQ(runner->frames.size(), 2u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    Step();
    // Forever marks only after a wait, so this entry comes from a resume while the component was
    // disabled.
    EXPECT_EQ(runner->frames.size(), 1u);
    // The object goes off and on again with no frame between, so the stop cannot depend on a frame
    // finding it inactive.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    Advance(0.1f);
    EXPECT_EQ(runner->frames.size(), 1u);  // stopped for good; reactivation does not resume it
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheChildsRoutines) {
    GameObject* parent = MakeObject("Parent");
    runner->transform()->SetParent(parent->transform());
    auto h = runner->StartRoutine(runner->Forever());
    parent->SetActive(false);
    // Asked without a Step, so the stop must have reached the child's routines by the time
    // SetActive on the parent returned.
    EXPECT_FALSE(runner->IsRoutineRunning(h));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    runner->gameObject()->SetActive(false);
    bool factoryCalled = false;
    // This overload takes a function that creates the routine. A refused start must not call it,
    // or its side effects would happen for a routine that does not run.
    auto h = runner->StartRoutine("Spawn", [&] {
        factoryCalled = true;
        return runner->Forever();
    });
    EXPECT_FALSE(h);
    EXPECT_FALSE(factoryCalled);
    // Activating the object later must not bring the refused start back to life.
    runner->gameObject()->SetActive(true);
    Advance(0.1f);
    EXPECT_TRUE(runner->frames.empty());
}

TEST_F(RoutineTest, NamedStopEndsOnlyThatName) {
    Runner* other = runner;
    runner->StartRoutine("A", [&] { return other->Forever(); });
    runner->StartRoutine("B", [&] { return other->EndOfFrame(); });
    EXPECT_TRUE(runner->IsRoutineRunning("A"));
    runner->StopRoutine("A");
    EXPECT_FALSE(runner->IsRoutineRunning("A"));
    EXPECT_TRUE(runner->IsRoutineRunning("B"));
    // A and B mark into the same vector, so a surviving A would add a second entry in this step.
    Step();
    EXPECT_EQ(runner->frames.size(), 1u);  // only B's end-of-frame mark
    runner->StopAllRoutines();
    EXPECT_FALSE(runner->IsRoutineRunning("B"));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndTheCallerCarriesOnInTheSameFrame) {
    std::vector<std::string> log;
    auto h = runner->StartRoutine(runner->Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    // Five frames of 0.02 s reach the child's 0.1 s. On that fifth frame the child ends, the
    // parent goes on and the second child starts, which adds three log entries at once.
    Advance(0.1f, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child",
                                             "child-start"}));
    Advance(0.1f, 0.02f);
    EXPECT_EQ(log.back(), "parent-end");
    EXPECT_FALSE(runner->IsRoutineRunning(h));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    std::vector<std::string> log;
    auto h = runner->StartRoutine(runner->Parent(log));
    runner->StopRoutine(h);
    // Goes well past the child's 0.1 s wait, so a nested routine left running would have logged
    // its end.
    Advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckAfterUpdate) {
    bool open = false;
    std::vector<std::string> log;
    struct Gate : Component {
        Routine Run(bool& open, std::vector<std::string>& log) {
            co_await WaitUntil([&] { return open; });
            log.push_back("until");
            co_await WaitWhile([&] { return open; });
            log.push_back("while");
        }
    };
    auto* g = MakeWith<Gate>();
    g->StartRoutine(g->Run(open, log));
    Advance(0.1f);
    EXPECT_TRUE(log.empty());
    open = true;
    // One frame with open set ends the first wait. The body then reaches WaitWhile, whose
    // condition is true at that point, so it suspends again.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    Step();
    EXPECT_EQ(log.size(), 1u);
    open = false;
    Step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, WaitForFixedUpdateFollowsPhysicsSteps) {
    struct Fixed : Component {
        int resumes = 0;
        Routine Run() {
            for (;;) {
                co_await WaitForFixedUpdate();
                ++resumes;
            }
        }
    };
    auto* f = MakeWith<Fixed>();
    f->StartRoutine(f->Run());
    // Gives 0.1 s in frames of 0.02 s; the five resumes expected below match one physics step per
    // frame.
    Advance(0.1f, 0.02f);
    EXPECT_EQ(f->resumes, 5);
    // Frames go on at scale zero but physics steps do not, so the count has to stay at 5.
    Time::SetTimeScale(0.f);
    Advance(0.1f, 0.02f);
    EXPECT_EQ(f->resumes, 5);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    struct Self : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // Stops the routine from within its own body. The coroutine's state must stay alive
            // until the next suspension, or the lines after this call would run on freed memory.
            gameObject()->SetActive(false);
            ++after;  // the body runs on to its next wait, then stops
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = MakeWith<Self>();
    s->StartRoutine(s->Run());
    Advance(0.2f);
    EXPECT_EQ(s->after, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    runner->StartRoutine(runner->Forever());
    Destroy(runner->gameObject());
    Step();
    // The runner goes with its object and can't be asked any more, so the check uses the engine's
    // count of running routines.
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(RoutineTest, InvokesRunInScaledTimeAndOutliveDeactivation) {
    int once = 0, repeated = 0;
    runner->Invoke("Once", 0.1f, [&] { ++once; });
    runner->InvokeRepeating("Tick", 0.f, 0.1f, [&] { ++repeated; });
    EXPECT_TRUE(runner->IsInvoking("Once"));
    // Switched off before the first frame, so all the calls counted below happen on an inactive
    // object, where a routine would have been stopped.
    runner->gameObject()->SetActive(false);
    Advance(0.25f, 0.01f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // at 0, 0.1 and 0.2
    Time::SetTimeScale(0.f);
    Advance(1.f);
    EXPECT_EQ(repeated, 3);
    Time::SetTimeScale(1.f);
    // Cancelled before time moves again. The next tick was due at 0.3, and the following half
    // second would otherwise have added several more.
    runner->CancelInvoke("Tick");
    Advance(0.5f);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(runner->IsInvoking("Tick"));
}

// The owning form the header gives for predicates that own something keeps them alive until the wait ends.
TEST_F(RoutineTest, AnOwningWaitKeepsItsCapturesAlive) {
    struct Owner : Component {
        bool done = false;
        Routine Run(std::shared_ptr<int> value) {
            // The wait is a named local, so it and the captured shared_ptr live in the coroutine's
            // state for the whole wait. Awaiting a temporary of this type does not compile, as the
            // last test shows.
            OwningWaitUntil ready([value] { return *value == 2; });
            co_await ready;
            OwningWaitWhile held([value] { return *value == 2; });
            co_await held;
            done = true;
        }
    };
    auto value = std::make_shared<int>(1);
    auto* o = MakeWith<Owner>();
    o->StartRoutine(o->Run(value));
    Step();
    *value = 2;
    // Storing 2 ends the first wait and makes the second one's condition true, so done stays false
    // until 3 is stored.
    Step();
    EXPECT_FALSE(o->done);
    *value = 3;
    Step();
    EXPECT_TRUE(o->done);
}

// Empty functions are refused where they come in, with a line naming the owner, instead of aborting later.
TEST_F(RoutineTest, EmptyFunctionsAreRefusedWithALineNamingTheOwner) {
    auto* owner = MakeWith<Runner>("Launcher");
    Log::Capture log;
    EXPECT_FALSE(owner->IsRoutineRunning(owner->StartRoutine("Fire", std::function<Routine()>{})));
    owner->Invoke("Reload", 0.f, std::function<void()>{});
    owner->InvokeRepeating("Tick", 0.f, 0.1f, std::function<void()>{});
    Advance(0.3f);  // nothing scheduled, nothing thrown
    // One error per refused call, counted after 0.3 s have passed: the refusal is logged on entry
    // and not again each time a call would have been due.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("Launcher", LogLevel::Error));
}

// Tells whether a value of category T can be awaited through a member operator. T&& collapses with
// the parameter, so AwaitableAs<X&> tests an lvalue and AwaitableAs<X&&> a temporary.
template <class T>
concept AwaitableAs = requires(T&& w) {
    std::forward<T>(w).operator co_await();
};

// What the compiler refuses: owning predicates and callables in the places g++ 12 destroys them twice.
TEST(RoutineRuleTest, OwningCallablesAreRefusedWhereTheyWouldBeDestroyedTwice) {
    // Capturing a shared_ptr gives this lambda a destructor with work to do, while the int capture
    // in the next one leaves it trivially destructible.
    auto owning = [p = std::make_shared<int>(1)] { return *p == 1; };
    auto borrowing = [x = 1] { return x == 1; };
    static_assert(detail::OwningCallable<decltype(owning)>);
    static_assert(detail::OwningCallable<std::function<bool()>>);
    static_assert(!detail::OwningCallable<decltype(borrowing)>);
    static_assert(!detail::OwningCallable<std::shared_ptr<int>>);  // owns, but is not a callable
    static_assert(std::is_constructible_v<OwningWaitUntil, decltype(owning)>);
    // Refusing the rvalue while accepting the lvalue forces callers to give the wait a name.
    static_assert(!AwaitableAs<OwningWaitUntil&&>);
    static_assert(AwaitableAs<OwningWaitUntil&>);
    EXPECT_TRUE(owning());
}
