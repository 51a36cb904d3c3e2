// The cutscene's script on its own (the authored scene is played in tests/content/IntroScenarioTest.cpp):
// its length, the flag stored only at its end, parts left out skipped, and the missile's contact rule.
#include "core/scenes/Intro.h"

#include <gtest/gtest.h>

#include "core/scenes/IntroMissile.h"
#include "core/scenes/Loading.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class IntroTest : public HeadlessFixture {
  protected:
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    static bool Finished() { return SecurePrefs::Default().GetBool(Intro::kFinishKey, false); }
};

// Steps of the script fall between frames; measured from the start, they do not drift by a frame each.
TEST_F(IntroTest, AnUnauthoredScriptRunsItsThirteenPointEightSecondsAndStoresTheFlagOnlyAtTheEnd) {
    for (float dt : {1.f / 60.f, 1.f / 24.f}) {
        SCOPED_TRACE(dt);
        SecurePrefs::Default().DeleteKey(Intro::kFinishKey);
        int loads = 0;
        SceneManager::Register(Loading::kLoadingScene, 2, [&loads] { ++loads; });
        SceneManager::Register("Main", 4, [] {});
        MakeWith<Intro>("Intro");
        Step(dt);  // the first frame
        const float start = Time::time();
        ASSERT_TRUE(StepUntil([] { return Finished(); }, 20.f, dt));
        const float took = Time::time() - start;
        EXPECT_GE(took, Intro::kLength - 1e-3f);
        EXPECT_LT(took, Intro::kLength + dt + 1e-3f);
        EXPECT_EQ(Loading::nextScene, "Main");
        SceneManager::FlushLoads();
        EXPECT_EQ(loads, 1);
        SceneManager::ClearRegistry();
    }
}

TEST_F(IntroTest, AMissileVanishesOnTheHomePlanetOnly) {
    GameObject* home = MakeObject("Home");
    home->tag = "AllyDestructible";
    home->transform()->SetPosition({0.f, 3.f, 0.f});
    home->AddComponent<CircleCollider2D>()->isTrigger = true;
    GameObject* other = MakeObject("Other");
    other->tag = "EnemyDestructible";
    other->transform()->SetPosition({0.f, 1.5f, 0.f});
    other->AddComponent<CircleCollider2D>()->isTrigger = true;
    GameObject* missile = MakeObject("Missile");
    auto* hit = missile->AddComponent<CircleCollider2D>();
    hit->isTrigger = true;
    hit->radius = 0.1f;
    missile->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    missile->AddComponent<IntroMissile>();
    // Through the other planet and on to the home planet.
    for (float y = 0.f; y < 2.f; y += 0.05f) {
        missile->transform()->SetPosition({0.f, y, 0.f});
        Step();
    }
    EXPECT_TRUE(missile->activeSelf()) << "another tag is ignored";
    for (float y = 2.f; y < 3.f && missile->activeSelf(); y += 0.05f) {
        missile->transform()->SetPosition({0.f, y, 0.f});
        Step();
    }
    EXPECT_FALSE(missile->activeSelf());
}
}  // namespace
