#include "weapons/effects/FireAnim.h"

#include <gtest/gtest.h>

#include "core/framework/PoolMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

namespace {
Template FireTemplate() {
    return Template{.name = "Fire", .build = [](GameObject& go) {
                        go.AddComponent<SpriteRenderer>();
                        go.AddComponent<FireAnim>();
                    }};
}

class FireAnimTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        pool = MakeWith<PoolMgr>("PoolMgr")->CreatePool("SkinFire", FireTemplate(), 2);
    }
    // Pops a burst, initialises it for `seconds` and lights it at `at`, as its users do.
    FireAnim* Light(float seconds, Vector3 at = {1, 2, 0}, PlanetSize size = PlanetSize::Small) {
        GameObject* go = pool->Pop();
        auto* fire = go->GetComponent<FireAnim>();
        fire->Init(seconds, size, pool);
        go->transform()->SetPosition(at);
        go->SetActive(true);
        return fire;
    }
    static float Alpha(FireAnim* fire) { return fire->GetComponent<SpriteRenderer>()->color.a; }
    ObjectPool* pool = nullptr;
};
}  // namespace

TEST_F(FireAnimTest, ScaleFollowsThePlanetSize) {
    struct Case {
        PlanetSize size;
        float a;
    };
    for (Case c : {Case{PlanetSize::Small, 5}, Case{PlanetSize::Middle, 7}, Case{PlanetSize::Big, 12},
                   Case{PlanetSize::Biggest, 20}}) {
        auto* fire = pool->Pop()->GetComponent<FireAnim>();
        fire->Init(1.f, c.size, pool);
        EXPECT_EQ(fire->transform()->localScale(), (Vector3{c.a, c.a, 5})) << static_cast<int>(c.size);
        pool->Push(fire->gameObject());
    }
    EXPECT_EQ(ErrorCount(), 0u);

    // A size outside the four keeps the scale and is logged; the burst still burns and returns.
    FireAnim* fire = Light(1.f, {}, static_cast<PlanetSize>(9));
    EXPECT_EQ(fire->transform()->localScale(), (Vector3{20, 20, 5}));
    EXPECT_TRUE(log().Contains("Not found eqaul size", LogLevel::Error));
    Advance(1.1f);
    EXPECT_FALSE(fire->gameObject()->activeSelf());
}

TEST_F(FireAnimTest, BurnsHalfItsTimeFadesTheOtherHalfAndReturnsToItsPool) {
    const int freeBefore = pool->RemainPoolCnt();
    FireAnim* fire = Light(1.f);
    EXPECT_EQ(pool->RemainPoolCnt(), freeBefore - 1);
    EXPECT_FLOAT_EQ(Alpha(fire), 0.5f);

    Advance(0.45f);
    EXPECT_FLOAT_EQ(Alpha(fire), 0.5f);
    EXPECT_TRUE(fire->gameObject()->activeSelf());
    Advance(0.3f);  // 0.75 s: fading
    EXPECT_GT(Alpha(fire), 0.f);
    EXPECT_LT(Alpha(fire), 0.5f);
    // Not carried along: it stays where it was placed.
    EXPECT_EQ(fire->transform()->position(), (Vector3{1, 2, 0}));

    Advance(0.3f);  // past 1 s: faded out (to within its last frame) and put away
    EXPECT_LT(Alpha(fire), 0.01f);
    EXPECT_FALSE(fire->gameObject()->activeSelf());
    EXPECT_FALSE(fire->isInit);
    EXPECT_EQ(pool->RemainPoolCnt(), freeBefore);
}

TEST_F(FireAnimTest, ActivationWithoutInitDoesNothing) {
    // Prewarming activated every copy once already; a copy switched on again without Init stays idle.
    GameObject* go = pool->Pop();
    go->SetActive(true);
    Advance(2.f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(go->GetComponent<SpriteRenderer>()->color.a, 1.f);
}

TEST_F(FireAnimTest, WithoutAPoolItOnlyDeactivates) {
    GameObject* go = GameObject::Create("LoneFire");
    go->SetActive(false);
    go->AddComponent<SpriteRenderer>();
    auto* fire = go->AddComponent<FireAnim>();
    fire->Init(0.5f, PlanetSize::Big, nullptr);
    go->SetActive(true);
    Advance(0.6f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(FireAnimTest, ABurstCutShortBurnsAFreshFullTimeWhenLitAgain) {
    FireAnim* fire = Light(1.f);
    Advance(0.7f);  // mid-fade
    fire->gameObject()->SetActive(false);
    pool->Push(fire->gameObject());

    FireAnim* again = Light(1.f);
    ASSERT_EQ(again, fire);
    Advance(0.45f);
    // The old fade must not keep eating the new burst's opacity, nor its old clock end it early.
    EXPECT_FLOAT_EQ(Alpha(again), 0.5f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    Advance(0.6f);
    EXPECT_FALSE(again->gameObject()->activeSelf());
}
