/*
 * Pins down what one engine frame does and in which order, how frame time turns into physics
 * steps, and when scene loads take effect. Components and a probe system write a word to a shared
 * log from each phase, and the tests compare the log with the expected sequence. The log is a
 * global pointer that the fixture aims at its own vector. Many tests take a short first step and
 * clear the log, so that only the frame under study is compared.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
// Set only between the fixture's SetUp and TearDown. Note dereferences it unchecked, so no logging
// hook may run outside that span.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    g_log->push_back(s);
}

// An engine system's hooks fall between those of the components, so its words show where input,
// physics, tweens and rendering sit in the frame.
struct Probe : EngineSystem {
    void OnInput() override { Note("input"); }
    void OnPhysicsStep(float) override { Note("physics-step"); }
    void OnTweens() override { Note("tweens"); }
    void OnRender() override { Note("render"); }
};

// Each routine suspends once, at a different wait, so its word marks the point in the frame where
// the engine resumes that kind of wait.
struct Phases : Component {
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("destroyed"); }
    Routine AfterFixed() {
        co_await WaitForFixedUpdate();
        Note("routine-fixed");
    }
    Routine AfterUpdate() {
        co_await NextFrame();
        Note("routine-next-frame");
    }
    Routine AtEnd() {
        co_await WaitForEndOfFrame();
        Note("routine-end-of-frame");
    }
};

// Components that take part in some phases only, named by what they override.
struct OnlyUpdate : Component {
    std::string tag;
    void Update() override { Note(tag + ".Update"); }
};
struct OnlyLate : Component {
    std::string tag;
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
};
// Overrides nothing, so it must leave no trace in any phase.
struct Silent : Component {};
// Overrides through a base that does, and privately: both still take part.
struct UpdateThroughBase : OnlyUpdate {};
struct PrivateFixed : Component {
    std::string tag;

  private:
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
};

class FrameTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_log = &log_;
    }
    // The pointer is cleared last, so that hooks running during the base teardown can still write
    // to the log.
    void TearDown() override {
        HeadlessFixture::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log_;
};
}  // namespace

TEST_F(FrameTest, OneFrameRunsItsPhasesInOrder) {
    engine->System<Probe>();
    auto* p = MakeWith<Phases>();
    Step(0.001f);  // Start has run; no physics step yet
    // The routines and the destroy request are set up before the measured frame. The object still
    // goes through that whole frame, and "destroyed" comes last, after the end-of-frame routine.
    p->StartRoutine(p->AfterFixed());
    p->StartRoutine(p->AfterUpdate());
    p->StartRoutine(p->AtEnd());
    Destroy(p->gameObject());
    log_.clear();
    // With the 0.001 s carried over, 0.021 s is waiting, enough for one 0.02 s physics step and no
    // more.
    Step(0.02f);
    EXPECT_EQ(log_, (std::vector<std::string>{"input", "FixedUpdate", "physics-step", "routine-fixed",
                                              "Update", "routine-next-frame", "tweens", "LateUpdate",
                                              "render", "routine-end-of-frame", "destroyed"}));
}

TEST_F(FrameTest, FixedStepsAccumulateScaledTimeAndStopAtTimeScaleZero) {
    struct Case {
        float scale, dt;
        int frames;
        uint64_t steps;
    };
    // Steps are total scaled time divided by 0.02 s. At scale 0.5, ten frames of 0.02 s give 0.1 s
    // and 5 steps; at scale 2, sixty frames of 1/60 s give 2 s and 100 steps.
    for (Case c : {Case{1.f, 0.02f, 10, 10}, Case{1.f, 0.01f, 10, 5}, Case{1.f, 0.05f, 4, 10},
                   Case{0.5f, 0.02f, 10, 5}, Case{0.f, 0.02f, 50, 0}, Case{2.f, 1.f / 60.f, 60, 100}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " dt " << c.dt);
        // The fixture is rebuilt by hand for each case, so that the clock and the step count start
        // from zero.
        TearDown();
        SetUp();
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) Step(c.dt);
        EXPECT_EQ(engine->clock().physicsSteps, c.steps);
        EXPECT_NEAR(Time::time(), c.scale * c.dt * c.frames, 1e-4);
        EXPECT_NEAR(Time::unscaledTime(), c.dt * c.frames, 1e-4);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(FrameTest, DeltaTimeIsTheFixedStepInsideFixedUpdate) {
    struct Reader : Component {
        // The value -1 would show that a hook never ran.
        float fixedDt = -1, updateDt = -1;
        void FixedUpdate() override { fixedDt = Time::deltaTime(); }
        void Update() override { updateDt = Time::deltaTime(); }
    };
    auto* r = MakeWith<Reader>();
    // A frame of 0.05 s holds two fixed steps. Each sees 0.02 s, while Update sees the whole
    // frame.
    Step(0.05f);
    EXPECT_FLOAT_EQ(r->fixedDt, 0.02f);
    EXPECT_FLOAT_EQ(r->updateDt, 0.05f);
}

TEST_F(FrameTest, AsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::Register("Loading", 2, [] { GameObject::Create("Bar"); });
    SceneManager::Register("Main", 3, [] { GameObject::Create("Lobby"); });
    SceneManager::LoadScene("Loading");
    SceneManager::FlushLoads();
    auto op = SceneManager::LoadSceneAsync("Main");
    // Cleared before the first step, so the load cannot activate during the six frames below.
    // Until it is allowed, the old scene stays active and its objects can be found.
    op->allowSceneActivation = false;
    int completed = 0;
    auto c = op->completed.Add([&](AsyncOperation&) { ++completed; });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->progress);
    }
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
    EXPECT_NE(GameObject::Find("Bar"), nullptr);
    op->allowSceneActivation = true;
    // One frame after permission is enough for the swap: the old scene's objects are gone, and
    // completion is reported once.
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
    EXPECT_EQ(GameObject::Find("Bar"), nullptr);
    EXPECT_NE(GameObject::Find("Lobby"), nullptr);
    SceneManager::ClearRegistry();
}

TEST_F(FrameTest, LoadSceneDuringAFrameHappensAtItsEnd) {
    SceneManager::Register("One", 0, [] { GameObject::Create("A"); });
    SceneManager::Register("Two", 1, [] { GameObject::Create("B"); });
    SceneManager::LoadScene("One");
    SceneManager::FlushLoads();
    struct Loader : Component {
        bool seenAAfterRequest = false;
        void Update() override {
            SceneManager::LoadScene("Two");
            seenAAfterRequest = GameObject::Find("A") != nullptr;
            // Disabling itself keeps the loader from asking for the scene again in a later frame.
            SetEnabled(false);
        }
    };
    auto* l = MakeWith<Loader>();
    // The loader has to survive the scene change, because the test reads its flag afterwards.
    DontDestroyOnLoad(l->gameObject());
    Step();
    EXPECT_TRUE(l->seenAAfterRequest);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    // An unknown name is logged as not found; it does not throw.
    EXPECT_FALSE(SceneManager::Exists("Three"));
    SceneManager::LoadScene("Three");
    EXPECT_TRUE(Logged("Scene not found: Three"));
    SceneManager::ClearRegistry();
}

// A load asked for by a handler of a scene object's event, outside a frame, must not free the event while
// it is being raised; it waits for a flush or the frame's end.
TEST_F(FrameTest, LoadSceneOutsideAFrameWaitsForAFlushOrTheFrameEnd) {
    struct Button : Component {
        Event<> clicked;
    };
    SceneManager::Register("Menu", 0, [] { GameObject::Create("Menu")->AddComponent<Button>(); });
    SceneManager::Register("Game", 1, [] { GameObject::Create("Game"); });
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
    SceneManager::FlushLoads();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Menu");
    auto* button = GameObject::Find("Menu")->GetComponent<Button>();
    int after = 0;
    auto c1 = button->clicked.Add([] { SceneManager::LoadScene("Game"); });
    // Subscribed after the handler that asks for the load, so it runs only if the button and its
    // event outlive that request.
    auto c2 = button->clicked.Add([&] { ++after; });
    button->clicked.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_NE(GameObject::Find("Game"), nullptr);
    SceneManager::ClearRegistry();
}

TEST_F(FrameTest, EachPhaseCallsWhatOverridesItInCreationOrder) {
    GameObject* a = MakeObject("A");
    GameObject* b = MakeObject("B");
    // B gets its component first, although A is the older object. The order within a phase follows
    // the creation of components, not of objects, so b1 comes before a3.
    b->AddComponent<OnlyLate>()->tag = "b1";
    a->AddComponent<Silent>();
    a->AddComponent<OnlyUpdate>()->tag = "a1";
    b->AddComponent<UpdateThroughBase>()->tag = "b2";
    a->AddComponent<PrivateFixed>()->tag = "a2";
    a->AddComponent<OnlyLate>()->tag = "a3";
    Step(0.001f);
    log_.clear();
    Step(0.02f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a2.FixedUpdate", "a1.Update", "b2.Update", "b1.LateUpdate",
                                              "a3.LateUpdate"}));

    // A destroyed one leaves its phases; one added later joins them after the others.
    Destroy(a->GetComponent<OnlyUpdate>());
    // The short steps from here on leave only 0.004 s of physics time waiting, so a2.FixedUpdate
    // is missing from the second list although that component is still alive.
    Step(0.001f);
    MakeObject("C")->AddComponent<OnlyUpdate>()->tag = "c1";
    Step(0.001f);
    log_.clear();
    Step(0.001f);
    EXPECT_EQ(log_, (std::vector<std::string>{"b2.Update", "c1.Update", "b1.LateUpdate", "a3.LateUpdate"}));
}
