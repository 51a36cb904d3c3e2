// The player's shield: a timed raise keeps the bubble up for its time of scaled time and the planet's
// pieces invincible half a second longer; the take-down fades and shakes the bubble on real time and then
// hides it; a raise during the take-down keeps it up and whole; the hit flash never overlaps and its guard
// resets when the shield is raised again; enemy planes and missiles end on it, the player's missiles pass.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/weapons/fixtures/WeaponFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/Shield.h"

namespace {

constexpr float kDt = 1.f / 50.f;

// The shield as the scene has it: a tagged trigger bubble of radius 1 with a picture.
Template ShieldTemplate(Shield*& shield, Planet* planet) {
    return Template{.name = "Shield", .build = [&shield, planet](GameObject& go) {
                        go.tag = "Shield";
                        auto* sr = go.AddComponent<SpriteRenderer>();
                        sr->sprite = TestPieces::SpriteOf(32, TestPieces::Solid);
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = 1.f;
                        shield = go.AddComponent<Shield>();
                        shield->p = planet;
                    }};
}

class ShieldTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        planet = TestPieces::MakePlayerPlanet({{.name = "Skin"}, {.name = "Core", .isCenter = true}});
        Instantiate(ShieldTemplate(shield, planet.planet), planet.root->transform());
        shield->gameObject()->SetActive(false);
        // Past the pieces' own window of their first activation.
        Advance(Destructible::kActivationInvincibility + 0.1f, kDt);
    }

    bool Up() const { return shield->gameObject()->activeSelf(); }
    float Alpha() const { return shield->sr->material()->color().a; }
    bool Invincible() const {
        for (Destructible* piece : planet.pieces)
            if (!piece->invincibility) return false;
        return true;
    }
    // The endless pickup's way: the object is activated, then the timed raise.
    void Pickup(float seconds) {
        shield->gameObject()->SetActive(true);
        shield->Create(seconds);
    }

    TestPieces::TestPlanet planet;
    Shield* shield = nullptr;
};

TEST_F(ShieldTest, ATimedShieldStandsItsTimeThenFadesAndGoes) {
    Pickup(5.f);
    Advance(4.9f, kDt);
    EXPECT_TRUE(Up());
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Invincible());
    Advance(0.2f, kDt);  // 5.1 s: taking down
    EXPECT_TRUE(Up());
    EXPECT_LT(Alpha(), 1.f) << "the bubble fades";
    EXPECT_TRUE(Invincible()) << "the pieces hold until time + 0.5 s";
    Advance(0.5f, kDt);  // 5.6 s
    EXPECT_FALSE(Up());
    EXPECT_FALSE(Invincible());
}

TEST_F(ShieldTest, TheTakeDownWaitsInRealTime) {
    Pickup(1.f);
    Advance(1.1f, kDt);
    Time::SetTimeScale(0.f);  // a pause during the take-down does not keep the bubble
    Advance(0.5f, kDt);
    EXPECT_FALSE(Up());
    Time::SetTimeScale(1.f);
}

TEST_F(ShieldTest, ARaiseDuringTheTakeDownKeepsTheShieldWholeForTheNewTime) {
    Pickup(1.f);
    Advance(1.3f, kDt);  // 0.3 s into the take-down: fading and shaking
    ASSERT_TRUE(Up());
    ASSERT_LT(Alpha(), 1.f);
    Pickup(2.f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f) << "shown whole at once";
    Advance(1.f, kDt);
    EXPECT_TRUE(Up()) << "the old take-down was cancelled";
    EXPECT_FLOAT_EQ(Alpha(), 1.f) << "the old fade no longer runs";
    EXPECT_EQ(shield->transform()->localScale(), (Vector3{1.f, 1.f, 1.f})) << "nor the old shake";
    Advance(1.6f, kDt);
    EXPECT_FALSE(Up()) << "the new time ends with its own take-down";
}

TEST_F(ShieldTest, AnUntimedShieldStaysUntilItsOwnerTakesItDown) {
    shield->gameObject()->SetActive(true);
    Advance(10.f, kDt);
    EXPECT_TRUE(Up());
    shield->Destroy();
    Advance(0.6f, kDt);
    EXPECT_FALSE(Up());
}

TEST_F(ShieldTest, FlashesNeverOverlapAndTheGuardResetsOnARaise) {
    shield->gameObject()->SetActive(true);
    shield->StartHitEffect(shield->hitColor);
    EXPECT_TRUE(shield->isExcute);
    Advance(0.2f, kDt);
    shield->StartHitEffect(Color(0.f, 1.f, 0.f, 1.f));  // ignored: the first flash runs
    Advance(0.35f, kDt);
    EXPECT_FALSE(shield->isExcute) << "the flash ends 0.5 s after it began";
    EXPECT_EQ(shield->sr->material()->color(), Color::white());

    shield->StartHitEffect(shield->hitColor);
    shield->gameObject()->SetActive(false);  // taken away mid-flash
    shield->gameObject()->SetActive(true);
    EXPECT_FALSE(shield->isExcute);
    shield->StartHitEffect(shield->hitColor);
    EXPECT_TRUE(shield->isExcute) << "a new flash can start";
}

class ShieldContactTest : public WeaponFixture {
  protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        Instantiate(ShieldTemplate(shield, nullptr), Vector3{0.f, 0.f, 0.f}, 0.f);
        Step(kDt);
    }
    Shield* shield = nullptr;
};

TEST_F(ShieldContactTest, EnemyMissilesEndOnTheBubbleAndThePlayersPass) {
    SingleMissileShooter* enemy = MakeShooter(Item(1.f), true, {.gravityScale = 0.f}, "EnemyMissile");
    SingleMissileShooter* mine = MakeShooter(Item(1.f), false, {.gravityScale = 0.f}, "MyMissile");
    Missile* incoming = Launch(enemy, {3.f, 0.5f}, {-10.f, 0.f});
    Missile* outgoing = Launch(mine, {-3.f, -0.5f}, {10.f, 0.f});
    Advance(0.5f, kDt);
    EXPECT_FALSE(incoming->gameObject()->activeSelf()) << "the enemy missile ended on the bubble";
    EXPECT_TRUE(shield->isExcute) << "with a flash";
    EXPECT_TRUE(outgoing->gameObject()->activeSelf()) << "the player's missile flies on";
    EXPECT_GT(outgoing->transform()->position().x, 1.5f) << "through and out of the bubble";
}

}  // namespace
