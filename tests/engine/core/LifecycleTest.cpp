/*
 * Follows objects and components from creation to destruction and checks which hooks run, in what
 * order and in which frame. A tracing component writes its id and the hook's name to a shared
 * trace, which the tests empty with Take between actions, so each comparison covers only what has
 * happened since the last one. Ref handles show when a target is really gone, since a destroy
 * request takes effect at the end of a frame. The last test leaves the fixture aside and checks
 * errors that end the process.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
std::vector<std::string>* g_trace = nullptr;

struct Tracer : Component {
    std::string id = "T";
    void Note(const char* what) {
        // Does nothing when no trace is installed, so the component can also run outside a test's
        // span.
        if (g_trace) g_trace->push_back(id + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Reads a field in Awake: a template's tuning must already be set then.
struct Tuned : Component {
    int speed = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = speed; }
};

// The guard a pooled object relies on: it does nothing until its pool is set.
struct PoolGuarded : Component {
    // While this is null, OnDisable counts as guarded. The counters tell a disable before the pool
    // is set from one after it.
    Component* pool = nullptr;
    int enables = 0, disables = 0, guardedDisables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override {
        ++disables;
        if (!pool) ++guardedDisables;
    }
};

class LifecycleTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_trace = &trace;
    }
    // The trace stays installed until the base teardown is over, so hooks that run during it still
    // have somewhere to write.
    void TearDown() override {
        HeadlessFixture::TearDown();
        g_trace = nullptr;
    }
    using Trace = std::vector<std::string>;
    // Returns the trace and leaves an empty one behind in a single step.
    Trace Take() { return std::exchange(trace, {}); }
    Trace trace;
};
}  // namespace

TEST_F(LifecycleTest, OneComponentFromCreationToDestruction) {
    auto* t = MakeWith<Tracer>();
    EXPECT_EQ(Take(), (Trace{"T:Awake", "T:OnEnable"}));
    // Start waits for the first frame but comes before that frame's FixedUpdate. A step of 0.02 s
    // is just long enough for one physics step.
    Step(0.02f);
    EXPECT_EQ(Take(), (Trace{"T:Start", "T:FixedUpdate", "T:Update", "T:LateUpdate"}));
    Ref<Tracer> ref = t;
    Destroy(t->gameObject());
    Destroy(t->gameObject());  // a second request is harmless
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ref.get(), t);  // still alive until the end of the frame
    // The doomed component still gets this frame's Update and LateUpdate, and OnDisable comes
    // before OnDestroy. The step is too short for physics, so there is no FixedUpdate.
    Step(0.001f);
    EXPECT_EQ(Take(), (Trace{"T:Update", "T:LateUpdate", "T:OnDisable", "T:OnDestroy"}));
    EXPECT_EQ(ref.get(), nullptr);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, TemplateIsBuiltWholeBeforeAwakeAndAwakensInsideInstantiate) {
    Template tpl{.name = "Ship", .build = [](GameObject& root) {
                     auto* t = root.AddComponent<Tuned>();
                     // Set after AddComponent returns. If Awake ran inside AddComponent,
                     // seenInAwake would be 0 and not 7.
                     t->speed = 7;
                     auto* child = GameObject::Create("Gun", root.transform());
                     child->AddComponent<Tracer>()->id = "Gun";
                 }};
    GameObject* ship = Instantiate(tpl);
    EXPECT_EQ(ship->name, "Ship");
    EXPECT_EQ(ship->GetComponent<Tuned>()->seenInAwake, 7);
    EXPECT_EQ(Take(), (Trace{"Gun:Awake", "Gun:OnEnable"}));
    EXPECT_TRUE(ship->transform()->Find("Gun")->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, InactiveTemplateWaitsForItsFirstActivation) {
    Template tpl{
        .name = "Off", .build = [](GameObject& root) { root.AddComponent<Tracer>(); }, .active = false};
    GameObject* go = Instantiate(tpl);
    // A whole frame passes without a hook: an inactive object gets neither Awake nor Start.
    // Activation then runs Awake and OnEnable at once, and Start follows in the next frame.
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"T:Awake", "T:OnEnable"}));
    Step();
    EXPECT_EQ(Take().front(), "T:Start");
}

TEST_F(LifecycleTest, PoolPatternCreateActiveThenDeactivate) {
    Template tpl{.name = "Missile", .build = [](GameObject& root) { root.AddComponent<PoolGuarded>(); }};
    GameObject* go = Instantiate(tpl);
    // Instantiate has already enabled the object once, so this disable reaches the component
    // before its pool is set.
    go->SetActive(false);
    auto* g = go->GetComponent<PoolGuarded>();
    EXPECT_EQ(g->enables, 1);
    EXPECT_EQ(g->disables, 1);
    EXPECT_EQ(g->guardedDisables, 1);  // the "pool unset" guard ran, as on a phone
    // The guard only asks for a non-null pointer, so the component itself will do. The next
    // disable passes the guard, and guardedDisables stays at 1.
    g->pool = g;
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(g->enables, 2);
    EXPECT_EQ(g->guardedDisables, 1);
}

TEST_F(LifecycleTest, ActivationIsHierarchical) {
    auto chain = MakeChain({"Root", "Mid", "Leaf"});
    chain[1]->AddComponent<Tracer>()->id = "Mid";
    chain[2]->AddComponent<Tracer>()->id = "Leaf";
    Take();
    chain[2]->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"Leaf:OnDisable"}));
    // Only components whose effective state changes hear of it. Mid goes off with the root
    // although its own flag stays on.
    chain[0]->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"Mid:OnDisable"}));  // Leaf was already off
    EXPECT_FALSE(chain[1]->activeInHierarchy());
    EXPECT_TRUE(chain[1]->activeSelf());
    chain[2]->SetActive(true);  // its parent is still off
    EXPECT_TRUE(Take().empty());
    // Both flags below the root are on again by now, so both components wake, parent before child.
    chain[0]->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"Mid:OnEnable", "Leaf:OnEnable"}));
    EXPECT_EQ(GameObject::Find("Leaf"), chain[2]);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), chain[2]);
    chain[0]->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // Find sees active objects only
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsObjectActive) {
    auto* t = MakeWith<Tracer>();
    Step();
    Take();
    // OnDisable runs inside the call and not at the next frame. Enabling again later brings
    // OnEnable but no second Start.
    t->SetEnabled(false);
    EXPECT_EQ(Take(), (Trace{"T:OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    t->SetEnabled(true);
    Step(0.001f);  // too short for a physics step
    EXPECT_EQ(Take(), (Trace{"T:OnEnable", "T:Update", "T:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsSubtreeAndRefsReadNull) {
    auto chain = MakeChain({"Root", "Child"});
    // The handles watch the child and its transform, neither of which is named in the destroy
    // request; both must read null once the parent is gone.
    Ref<GameObject> child = chain[1];
    Ref<Transform> childTransform = chain[1]->transform();
    Destroy(chain[0]);
    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> go = MakeObject("Temp");
    Destroy(go.get(), 0.5f);
    // The delay counts scaled time: 0.45 s leaves the object alive, the frozen second adds
    // nothing, and the last 0.1 s brings the total to 0.55 s, past the 0.5 s delay.
    Advance(0.45f);
    EXPECT_TRUE(go);
    Time::SetTimeScale(0.f);
    Advance(1.f);
    EXPECT_TRUE(go);  // frozen time does not bring it nearer
    Time::SetTimeScale(1.f);
    Advance(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto* t = MakeWith<Tracer>();
    GameObject* go = t->gameObject();
    Step();
    Take();
    // Destroying a component is deferred like destroying an object: it still gets this frame's
    // updates before it goes.
    Destroy(t);
    Step(0.001f);
    EXPECT_EQ(Take(), (Trace{"T:Update", "T:LateUpdate", "T:OnDisable", "T:OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(go->alive());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        int frames = 0;
        void Update() override {
            // Spawns in the first Update only, so the second frame shows the hooks of a single
            // object.
            if (frames++ == 0)
                Instantiate(Template{.name = "Spawned",
                                     .build = [](GameObject& g) { g.AddComponent<Tracer>()->id = "S"; }});
        }
    };
    MakeWith<Spawner>();
    Step(0.001f);
    // Awake and OnEnable ran inside Instantiate, in the middle of the frame. Start and the updates
    // are absent until the next step.
    EXPECT_EQ(Take(), (Trace{"S:Awake", "S:OnEnable"}));
    Step(0.001f);
    EXPECT_EQ(Take(), (Trace{"S:Start", "S:Update", "S:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndDestroysTheRest) {
    SceneManager::Register("A", 0, [] { GameObject::Create("FromA")->AddComponent<Tracer>()->id = "A"; });
    SceneManager::Register("B", 1, [] { GameObject::Create("FromB"); });
    std::vector<int> loadedIndices;
    auto c = SceneManager::sceneLoaded().Add([&](const Scene& s) { loadedIndices.push_back(s.buildIndex); });
    SceneManager::LoadScene("A");
    SceneManager::FlushLoads();
    // Made after scene A is loaded, so only DontDestroyOnLoad keeps it through the next load.
    GameObject* keeper = MakeObject("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> fromA = GameObject::Find("FromA");
    // Drops the hooks from loading A, so the next comparison holds only its destruction.
    Take();
    // Loads by build index, which here means scene B.
    SceneManager::LoadScene(1);
    SceneManager::FlushLoads();
    EXPECT_EQ(Take(), (Trace{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_FALSE(fromA);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("FromB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(loadedIndices, (std::vector<int>{0, 1}));
    EXPECT_TRUE(Logged("Loaded scene B (build index 1)"));
    SceneManager::ClearRegistry();
}

// An Awake that builds (a pool filling itself): only what it builds wakes inside it, and its own object's
// OnEnable still follows its Awake.
TEST_F(LifecycleTest, AnInstantiateInsideAnAwakeOfABuildWakesOnlyWhatItBuilt) {
    struct Pooler : Component {
        void Awake() override {
            g_trace->push_back("Pool:Awake begins");
            Instantiate(Template{.name = "Pooled",
                                 .build = [](GameObject& g) { g.AddComponent<Tracer>()->id = "Pooled"; }});
            g_trace->push_back("Pool:Awake ends");
        }
        void OnEnable() override { g_trace->push_back("Pool:OnEnable"); }
    };
    Template tpl{.name = "Hud", .build = [](GameObject& root) {
                     GameObject::Create("Pool", root.transform())->AddComponent<Pooler>();
                     GameObject::Create("Later", root.transform())->AddComponent<Tracer>()->id = "Later";
                 }};
    // Pool and Later are both built before either wakes. The nested Instantiate must wake Pooled
    // alone: if it woke everything pending, Later would show up before "Pool:Awake ends".
    Instantiate(tpl);
    EXPECT_EQ(Take(), (Trace{"Pool:Awake begins", "Pooled:Awake", "Pooled:OnEnable", "Pool:Awake ends",
                             "Pool:OnEnable", "Later:Awake", "Later:OnEnable"}));
}

// OnDestroy handlers that move objects into or out of the dying subtree are refused: the subtree was
// listed before they ran.
TEST_F(LifecycleTest, HierarchyChangesDuringDestructionAreRefused) {
    struct Mover : Component {
        Transform* outTo = nullptr;
        Transform* intoMe = nullptr;
        void OnDestroy() override {
            // Tries to rescue the first child out of the dying object, then to pull a living one
            // in. Each move is refused with a log line of its own.
            if (transform()->childCount() > 0) transform()->GetChild(0)->SetParent(outTo);
            if (intoMe) intoMe->SetParent(transform());
        }
    };
    GameObject* live = MakeObject("Live");
    GameObject* stray = MakeObject("Stray");
    GameObject* dying = MakeObject("Dying");
    MakeObject("Child", dying);
    auto* mover = dying->AddComponent<Mover>();
    mover->outTo = live->transform();
    mover->intoMe = stray->transform();
    // Refs and not plain pointers, so the test can tell whether the two outsiders survived before
    // it touches them.
    Ref<GameObject> liveRef = live, strayRef = stray;
    Destroy(dying);
    Step();
    ASSERT_TRUE(liveRef);
    ASSERT_TRUE(strayRef);
    EXPECT_EQ(live->transform()->childCount(), 0);
    EXPECT_EQ(stray->transform()->parent(), nullptr);
    EXPECT_TRUE(Logged("Refused to move Child under Live"));
    EXPECT_TRUE(Logged("Refused to move Stray under Dying"));
    // One more frame runs after the refusals, to show that the engine can carry on from the state
    // they leave.
    Step();
}

// Programming errors end the process with a line that says what went wrong, not a null read.
TEST(ProgrammingErrorDeathTest, EngineAccessWithoutAnEngineAndADeadRefAreFatalWithAReason) {
    // In this style each death statement runs in a fresh process that executes the test again from
    // its start, not in a bare fork of the current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A plain TEST has no fixture to start an engine, and the first two checks depend on that.
    ASSERT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_DEATH(Engine::Current(), "No engine is running");
    EXPECT_DEATH(GameObject::Create("Orphan"), "No engine is running");
    // Constructing an engine is enough to make it the current one, so objects can be created from
    // here on.
    Engine engine;
    Ref<GameObject> gone = GameObject::Create("Gone");
    Destroy(gone.get());
    engine.Step(0.02f);
    EXPECT_DEATH((void)(*gone).name, "A Ref whose target is destroyed");
}
