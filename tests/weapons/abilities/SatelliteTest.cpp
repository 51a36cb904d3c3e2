// Satellites: what touching one does to enemy planes, enemy missiles and the player's own missiles, and
// the rotating holder that turns only on scaled time once it is told to.
#include "weapons/abilities/Satellite.h"

#include <gtest/gtest.h>

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/weapons/fixtures/WeaponFixture.h"
#include "world/planes/Enemy.h"

namespace {

// Counts the calls and does nothing else, so the plane stays in place and a repeated hit would
// show in the count.
class TouchedPlane : public Enemy {
  public:
    int hits = 0;
    void Hit() override { ++hits; }
};

class SatelliteTest : public WeaponFixture {
  protected:
    // Builds the concrete SatelliteShield but hands it out as a Satellite. The collider is a
    // trigger, so a touch is reported without pushing either body.
    Satellite* MakeSatellite(Vector2 at) {
        GameObject* go = MakeObject("Satellite");
        go->transform()->SetPosition(at);
        go->AddComponent<SpriteRenderer>();
        go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 0.2f;
        auto* s = go->AddComponent<SatelliteShield>();
        s->anim = go->AddComponent<SpriteChangeAnim>();
        // One group with a single picture, so the animation has something to play when a touch
        // starts it.
        s->anim->spriteGroups.push_back(
            SpriteGroup{.intervalTime = 0.05f, .sprites = {Sprite::Create(Texture::Create(2, 2))}});
        return s;
    }
    static bool Playing(Satellite* s) { return s->anim->spriteRenderer && s->anim->spriteRenderer->sprite; }
};

TEST_F(SatelliteTest, EnemyPlanesAndEnemyMissilesThatTouchItAreEndedAndTheSatelliteStays) {
    Satellite* satellite = MakeSatellite({0.f, 0.f});
    auto* planeObject = MakeObject("Plane");
    planeObject->tag = "Enemy";
    planeObject->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* planeCollider = planeObject->AddComponent<CircleCollider2D>();
    planeCollider->isTrigger = true;
    planeCollider->radius = 0.1f;
    auto* plane = planeObject->AddComponent<TouchedPlane>();
    // The centres are 0.1 apart while the radii add up to 0.3, so the two overlap from the first
    // step.
    planeObject->transform()->SetPosition({0.1f, 0.f});
    Step();
    Step();
    // The overlap lasts through both steps, so a count of 1 means that the hit comes with the
    // beginning of the contact and not with every step.
    EXPECT_EQ(plane->hits, 1) << "the plane is hit once on touching";

    SingleMissileShooter* own = MakeShooter(Item(10.f), false, {.counting = false}, "OwnShot");
    SingleMissileShooter* theirs = MakeShooter(Item(10.f), true, {.counting = false}, "TheirShot");
    Missile* ours = Launch(own, {-0.1f, 0.f}, {});
    // Both missiles rest 0.1 from the centre, inside the radius of 0.2. The side flag of their
    // shooters is what separates them.
    Missile* enemy = Launch(theirs, {0.f, 0.1f}, {});
    Step();
    Step();
    EXPECT_TRUE(ours->gameObject()->activeSelf()) << "the player's missile passes";
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "the enemy's missile ends";
    EXPECT_EQ(theirs->missilePool->UsingPoolCnt(), 0) << "and goes back to its pool";
    EXPECT_TRUE(satellite->gameObject()->activeSelf());
}

TEST_F(SatelliteTest, AHolderTurnsOnlyOnceToldAndNotWhilePaused) {
    auto* holder = MakeWith<RotationSatellite>("Holder");
    holder->rotateSpeed = 90.f;
    // Time passes before SetRotate is called, to show that a speed alone does not turn the holder.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(holder->transform()->localRotation(), 0.f);
    holder->SetRotate();
    Advance(0.5f, 0.05f);
    // 90 degrees per second for 0.5 s gives 45. The tolerance allows for rounding over the ten
    // steps.
    EXPECT_NEAR(holder->transform()->localRotation(), 45.f, 0.5f);
    Time::SetTimeScale(0.f);
    // Frames still run here, but at scale 0 they add no scaled time, so the angle has to stay
    // where it was.
    Advance(0.5f, 0.05f);
    EXPECT_NEAR(holder->transform()->localRotation(), 45.f, 0.5f);
}

}  // namespace
