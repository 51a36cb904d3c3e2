// The endless item pickups touched by a piece of the player's planet: each applies its effect once and
// goes; a planet without a shield or without shooters gets nothing and the pickup is still used.
#include "world/endless/Pickups_Infinity.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/Shield.h"
#include "weapons/base/Shooter.h"

namespace {

// Tests the pickups by handing them a collider directly, with no bodies moved through the physics.
// The fixture builds a player's planet of one piece under MyPlanet, and a test adds a shield or
// shooters to that root before the touch. Touch reports the contact twice within one frame and
// then lets the frame pass, so an effect applied per contact would show up double and a used
// pickup is gone before the expectations run.
class QuietShooter : public Shooter {
  public:
    void Init() override {}
};

class PickupsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root = MakeObject("MyPlanet");
        GameObject* skin = MakeObject("Skin", root);
        piece = TestPieces::AddPiece(*skin, "AllyDestructible", {.size = 32});
    }
    template <class P>
    P* Pickup() {
        // Every kind gets the same object name, so one search by name tells whether the pickup is
        // still there.
        return MakeWith<P>("Pickup");
    }
    template <class P>
    void Touch(P* pickup) {
        pickup->OnTriggerEnter2D(piece->GetComponent<CircleCollider2D>());
        pickup->OnTriggerEnter2D(piece->GetComponent<CircleCollider2D>());
        Step();
    }
    GameObject* root = nullptr;
    Destructible* piece = nullptr;
};

TEST_F(PickupsTest, ShieldRaisesTheHiddenShieldAndDoesNothingWithoutOne) {
    // This touch has to come before the bubble is made, while the planet has no shield at all.
    auto* bare = Pickup<Shield_Infinity>();
    Touch(bare);
    EXPECT_EQ(GameObject::Find("Pickup"), nullptr) << "used up all the same";

    GameObject* bubble = MakeObject("Shield", root);
    bubble->AddComponent<Shield>();
    // Hidden before the touch, so the pickup has to find the shield among inactive objects too.
    bubble->SetActive(false);
    auto* pickup = Pickup<Shield_Infinity>();
    pickup->shieldTime = 3.f;
    Touch(pickup);
    EXPECT_TRUE(bubble->activeSelf());
}

TEST_F(PickupsTest, BoosterSpeedsUpTheActiveShootersOnly) {
    auto* shooter = MakeWith<QuietShooter>("Gun", root);
    // Belongs to the same planet but is inactive at the touch, so its booster value has to stay at
    // the neutral 1.
    auto* idle = MakeWith<QuietShooter>("IdleGun", root);
    idle->gameObject()->SetActive(false);
    auto* pickup = Pickup<Booster_Infinity>();
    pickup->value = 3.f;
    pickup->time = 2.f;
    Touch(pickup);
    EXPECT_FLOAT_EQ(shooter->boosterValue, 3.f);
    EXPECT_FLOAT_EQ(idle->boosterValue, 1.f);
    EXPECT_EQ(GameObject::Find("Pickup"), nullptr);
}

TEST_F(PickupsTest, KnockBackReleasesOneWaveWhereItWasCaught) {
    int waves = 0;
    auto* pickup = Pickup<KnockBackItem_Infinity>();
    // Away from the origin, so that a wave released at a default place would be noticed.
    pickup->transform()->SetPosition({1.f, -2.f, 0.f});
    // The count rises as a wave is built, so it shows the number of releases and not just that one
    // exists.
    pickup->knockBackPref = Template{.name = "Wave", .build = [&waves](GameObject&) { ++waves; }};
    Touch(pickup);
    EXPECT_EQ(waves, 1) << "touched twice, used once";
    GameObject* wave = GameObject::Find("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(Vector2(wave->transform()->position()), Vector2(1.f, -2.f));
    EXPECT_EQ(GameObject::Find("Pickup"), nullptr);
}

TEST_F(PickupsTest, EveryKindLeavingTheViewIsRemoved) {
    GameObject* cam = MakeObject("Main Camera");
    cam->tag = "MainCamera";
    // The orthographic size is half the height of the view, so y = 12 further down is far beyond
    // the 5 units it reaches above the camera.
    cam->AddComponent<Camera>()->orthographicSize = 5.f;
    MakeWith<Recovery_Infinity>("Pickup");
    MakeWith<Shield_Infinity>("Pickup");
    MakeWith<Booster_Infinity>("Pickup");
    MakeWith<KnockBackItem_Infinity>("Pickup");
    auto all = [] { return GameObject::FindObjectsOfType<Pickup_Infinity>().size(); };
    Step();
    EXPECT_EQ(all(), 4u) << "inside the view they stay";
    for (Pickup_Infinity* p : GameObject::FindObjectsOfType<Pickup_Infinity>())
        p->transform()->SetPosition({0.f, 12.f, 0.f});
    // Two frames leave room for one that notices the exit and one that completes the removal.
    Step();
    Step();
    EXPECT_EQ(all(), 0u);
}

TEST_F(PickupsTest, OnlyThePlayersPiecesTouchIt) {
    GameObject* other = MakeObject("Enemy");
    Destructible* enemy = TestPieces::AddPiece(*other, "EnemyDestructible", {.size = 16});
    auto* pickup = Pickup<Recovery_Infinity>();
    pickup->OnTriggerEnter2D(enemy->GetComponent<CircleCollider2D>());
    Step();
    // A refused contact must not use the pickup up, or the player could no longer catch it.
    EXPECT_FALSE(pickup->IsUsed());
    EXPECT_NE(GameObject::Find("Pickup"), nullptr);
}

}  // namespace
