/*
 * Checks how Instance() resolves for two kinds of singleton: the scene kind only finds a component
 * that is enabled on an active object and gives null otherwise, while the auto-created kind makes
 * an object named "Singleton" if none is there. The cases move managers in and out of reach by
 * activation, destruction, scene loads and a new engine, then check GameMgr as a root that
 * outlives a load. The wake counter and the scene registry are static and outlive a test, so the
 * fixture resets the one before and clears the other after it.
 */
#include "core/framework/Singleton.h"

#include <gtest/gtest.h>

#include "core/framework/GameMgr.h"
#include "tests/support/HeadlessFixture.h"

namespace {
struct SceneManagerStub : Singleton<SceneManagerStub> {
    int id = 0;
};

// Asks for its own instance while it wakes, as managers that subscribe in Awake do.
struct AutoService : AutoCreateSingleton<AutoService> {
    // Static, so it counts wakes over every instance and keeps its value between tests until SetUp
    // zeroes it.
    static inline int awakes = 0;
    AutoService* seenInAwake = nullptr;
    void Awake() override {
        ++awakes;
        // When Instance() creates the object, this call is nested inside that one. It has to
        // return the component being woken and not start a second creation.
        seenInAwake = Instance();
    }
};

class SingletonTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        AutoService::awakes = 0;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        // Registered builders capture locals of the test bodies by reference, such as built and
        // loads, so none may stay registered after the test has returned.
        SceneManager::ClearRegistry();
    }
    SceneManagerStub* MakeManager(int id) {
        auto* m = MakeWith<SceneManagerStub>("Manager");
        m->id = id;
        return m;
    }
};
}  // namespace

TEST_F(SingletonTest, SceneManagerIsLookedUpNeverCreated) {
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    EXPECT_TRUE(GameObject::FindObjectsOfType<SceneManagerStub>(true).empty());
    EXPECT_EQ(GameObject::Find("Singleton"), nullptr);

    MakeManager(1)->gameObject()->SetActive(false);
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr) << "an inactive manager is not found";

    // Manager 1 is still inactive, which leaves 2 and 3 as candidates: the one made first wins.
    auto* second = MakeManager(2);
    MakeManager(3);
    EXPECT_EQ(SceneManagerStub::Instance(), second);
}

TEST_F(SingletonTest, DestroyedCacheIsReplacedByTheNextLiveManager) {
    auto* first = MakeManager(1);
    MakeManager(2);
    ASSERT_EQ(SceneManagerStub::Instance(), first);
    // Manager 1 is already cached by the lookup above. Once it is gone, Instance() must drop it
    // and search again, which finds id 2.
    Destroy(first->gameObject());
    Step();
    ASSERT_NE(SceneManagerStub::Instance(), nullptr);
    EXPECT_EQ(SceneManagerStub::Instance()->id, 2);
}

TEST_F(SingletonTest, SetterOverridesTheLookup) {
    MakeManager(1);
    auto* chosen = MakeManager(2);
    // Without this call the lookup would settle on manager 1, the earlier of the two.
    SceneManagerStub::SetInstance(chosen);
    EXPECT_EQ(SceneManagerStub::Instance(), chosen);
}

TEST_F(SingletonTest, ManagerLivesAndDiesWithItsScene) {
    int built = 0;
    // The id tells which load built the manager: 1 after the first, 2 after the reload. Reading 2
    // shows that the cached manager went away with its scene.
    SceneManager::Register("Level", 1, [&] { MakeManager(++built); });
    SceneManager::LoadScene("Level");
    SceneManager::FlushLoads();
    ASSERT_NE(SceneManagerStub::Instance(), nullptr);
    EXPECT_EQ(SceneManagerStub::Instance()->id, 1);
    SceneManager::LoadScene("Level");
    SceneManager::FlushLoads();
    ASSERT_NE(SceneManagerStub::Instance(), nullptr);
    EXPECT_EQ(SceneManagerStub::Instance()->id, 2);
}

TEST_F(SingletonTest, AutoCreatedOnceAndVisibleToItsOwnAwake) {
    AutoService* made = AutoService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Singleton");
    EXPECT_TRUE(made->gameObject()->activeInHierarchy());
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(AutoService::Instance(), made);
    EXPECT_EQ(AutoService::awakes, 1);
    // The count would also show a second instance made by the nested call in Awake.
    EXPECT_EQ(GameObject::FindObjectsOfType<AutoService>(true).size(), 1u);
}

TEST_F(SingletonTest, AutoCreateUsesAnAuthoredInstance) {
    auto* authored = MakeWith<AutoService>("Authored");
    EXPECT_EQ(AutoService::Instance(), authored);
    EXPECT_EQ(GameObject::Find("Singleton"), nullptr);
}

TEST_F(SingletonTest, GameMgrIsThePersistentRoot) {
    int loads = 0;
    SceneManager::Register("Main", 1, [&] { ++loads; });
    GameObject* root = MakeObject("Root");
    // SaveMgr is added before GameMgr, so GameMgr has to adopt the one it finds. The count of 1 at
    // the end shows that it added no second one.
    auto* save = root->AddComponent<SaveMgr>();
    auto* mgr = root->AddComponent<GameMgr>();
    EXPECT_EQ(root->name, "GameMgr");
    EXPECT_EQ(mgr->saveMgr.get(), save);

    SceneManager::LoadScene("Main");
    SceneManager::FlushLoads();
    ASSERT_EQ(loads, 1);
    // Loading "Main" replaced the scene, yet the same GameMgr is still the instance.
    EXPECT_EQ(GameMgr::Instance(), mgr);
    EXPECT_EQ(root->GetComponents<SaveMgr>().size(), 1u);
}

TEST_F(SingletonTest, GameMgrMadeOnDemandHasItsComponents) {
    GameMgr* mgr = GameMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name, "GameMgr");
    ASSERT_NE(mgr->saveMgr.get(), nullptr);
    EXPECT_EQ(mgr->saveMgr->gameObject(), mgr->gameObject());
    ASSERT_NE(mgr->audioMgr.get(), nullptr);
    ASSERT_NE(mgr->vibrationMgr.get(), nullptr);
    EXPECT_EQ(mgr->audioMgr->gameObject(), mgr->gameObject());
    EXPECT_NE(mgr->audioMgr->effectAudioSource.get(), nullptr);
}

// A lookup that found nothing is kept until a manager may have appeared: each way one can appear is seen
// at once, without a frame in between.
TEST_F(SingletonTest, AManagerIsFoundAsSoonAsItCanBe) {
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr) << "asked again, still none";

    GameObject* holder = MakeObject("Holder");
    auto* added = holder->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), added) << "added to an active object";
    // Each block ends by removing its manager, so the next one starts from a lookup that finds
    // nothing.
    Destroy(holder);
    Step();
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);

    auto* sleeping = MakeManager(1);
    sleeping->gameObject()->SetActive(false);
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);
    sleeping->gameObject()->SetActive(true);
    EXPECT_EQ(SceneManagerStub::Instance(), sleeping) << "its object activated";
    Destroy(sleeping->gameObject());
    Step();

    auto* off = MakeManager(2);
    off->SetEnabled(false);
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);
    off->SetEnabled(true);
    EXPECT_EQ(SceneManagerStub::Instance(), off) << "enabled";
    Destroy(off->gameObject());
    Step();

    GameObject* parent = MakeObject("Parent");
    parent->SetActive(false);
    auto* child = MakeWith<SceneManagerStub>("Child", parent);
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);
    // The child itself was never switched off, only its parent was, so leaving the parent is
    // enough to make it active.
    child->transform()->SetParent(nullptr, true);
    EXPECT_EQ(SceneManagerStub::Instance(), child) << "moved out from under an inactive parent";
}

TEST_F(SingletonTest, ANewEngineForgetsWhatTheLastOneDidNotFind) {
    ASSERT_EQ(SceneManagerStub::Instance(), nullptr);
    // The old engine is destroyed before the next is built, so the two never exist side by side.
    // The miss recorded under the old one must not hide the manager made below.
    engine.reset();
    engine = std::make_unique<Engine>();
    auto* m = MakeManager(1);
    EXPECT_EQ(SceneManagerStub::Instance(), m);
}
