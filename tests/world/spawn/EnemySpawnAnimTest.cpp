// The warp portal: folded at creation, opening, punching with its first particle, closing with the
// second, and gone once it has closed; frozen with the game.
#include "world/spawn/EnemySpawnAnim.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class EnemySpawnAnimTest : public HeadlessFixture {
  protected:
    // A portal authored at scale (2, 3) with its two particle systems on children.
    EnemySpawnAnim* MakePortal() {
        EnemySpawnAnim* anim = nullptr;
        Template tpl{.name = "Warp", .build = [&](GameObject& go) {
                         go.transform()->SetLocalScale({2.f, 3.f, 1.f});
                         anim = go.AddComponent<EnemySpawnAnim>();
                         anim->particle =
                             GameObject::Create("Particle", go.transform())->AddComponent<ParticleSystem>();
                         anim->particle2 =
                             GameObject::Create("Particle2", go.transform())->AddComponent<ParticleSystem>();
                     }};
        Instantiate(tpl);
        portal = anim->gameObject();
        return anim;
    }
    Vector3 Scale() const { return portal->transform()->localScale(); }
    bool Shown(const Ref<ParticleSystem>& p) const { return p->gameObject()->activeSelf(); }

    Ref<GameObject> portal;
};

TEST_F(EnemySpawnAnimTest, APortalOpensPunchesClosesAndRemovesItself) {
    EnemySpawnAnim* anim = MakePortal();
    EXPECT_EQ(anim->originScale, Vector2(2.f, 3.f));
    EXPECT_EQ(Scale(), Vector3(0.f, 1.5f, 1.f)) << "folded to no width and half its height";

    anim->SpawnAnim();
    EXPECT_FALSE(Shown(anim->particle));
    EXPECT_FALSE(Shown(anim->particle2));
    Advance(0.1f);
    EXPECT_NEAR(Scale().x, 1.f, 0.1f) << "linear opening";
    EXPECT_NEAR(Scale().y, 2.25f, 0.1f);
    Advance(0.15f);  // opened: the punch runs with the first particle
    EXPECT_TRUE(Shown(anim->particle));
    EXPECT_FALSE(Shown(anim->particle2));
    Advance(0.2f);
    ASSERT_TRUE(portal);
    EXPECT_TRUE(Shown(anim->particle));
    Advance(0.1f);  // t = 0.55: closing with the second particle
    ASSERT_TRUE(portal);
    EXPECT_FALSE(Shown(anim->particle));
    EXPECT_TRUE(Shown(anim->particle2));
    EXPECT_LT(Scale().x, 2.f);
    Advance(0.1f);
    EXPECT_FALSE(portal) << "the portal goes when it has closed";
}

TEST_F(EnemySpawnAnimTest, APortalWaitsWhileTheGameIsPaused) {
    EnemySpawnAnim* anim = MakePortal();
    Time::SetTimeScale(0.f);
    anim->SpawnAnim();
    Advance(1.f);
    EXPECT_EQ(Scale(), Vector3(0.f, 1.5f, 1.f));
    Time::SetTimeScale(1.f);
    Advance(0.7f);
    EXPECT_FALSE(portal);
}

}  // namespace
