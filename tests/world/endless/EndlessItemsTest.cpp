// The endless items that act by themselves: the knock-back wave setting enemy planes and missiles onto its
// growing rim, the bomb hitting what enters it until its ending, the pop-in of a caught item, every item
// going when the run ends, and the ring shown round the planet while it is slowed.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/weapons/fixtures/StillPlane.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/base/Missile.h"
#include "world/endless/Bomb_Infinity.h"
#include "world/endless/ItemAnim_Infinity.h"
#include "world/endless/KnockBack_Infinity.h"
#include "world/endless/Obstacle.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/endless/PlanetMove_Infinity.h"

namespace {

// Counts calls to InitMissile instead of passing them to the base, so a missile that was hit stays
// in the scene and its counter can still be read.
class CountedMissile : public Missile {
  public:
    int finishes = 0;
    void InitMissile() override { ++finishes; }
};

class EndlessItemsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The stage is kept in the fixture because one test raises its clear event.
        scene = StageScene::Make(1);
    }
    // A body with a trigger circle tagged `tag` at `at`.
    GameObject* Body(const char* name, const char* tag, Vector2 at, float radius = 0.1f) {
        // Gravity is off, so the body stays where it is put until something under test moves it.
        // As a trigger it reports contact without being pushed by other bodies.
        GameObject* go = MakeObject(name);
        go->tag = tag;
        go->transform()->SetPosition({at.x, at.y, 0.f});
        go->AddComponent<Rigidbody2D>()->gravityScale = 0.f;
        auto* c = go->AddComponent<CircleCollider2D>();
        c->isTrigger = true;
        c->radius = radius;
        return go;
    }
    CountedMissile* MissileAt(Vector2 at, bool enemy) {
        auto* m = Body("Missile", "Missile", at)->AddComponent<CountedMissile>();
        m->isEnemy = enemy;
        return m;
    }
    // An obstacle planet: its root is touched ("Obstacle"), its core piece dies.
    DestroyPlanet* ObstacleAt(Vector2 at) {
        // The outer object has the wide trigger and the "Obstacle" tag; the core is a separate
        // child with its own tag. The planet lists the core both as a piece and as its centre, so
        // its death can be reached through the planet.
        GameObject* root = Body("Obstacle", "Obstacle", at, 0.3f);
        GameObject* core = MakeObject("Core", root);
        Destructible* piece = TestPieces::AddPiece(*core, "EnemyDestructible", {.size = 16});
        auto* planet = root->AddComponent<Planet>();
        planet->destructibles = {piece};
        planet->centerPlanet = {piece};
        auto* death = root->AddComponent<DestroyPlanet>();
        death->planet = planet;
        return death;
    }
    // An obstacle whose Obstacle alone knows its core: its planet lists no pieces, so only the obstacle's
    // own death can kill it.
    DestroyPlanet* OwnedObstacleAt(Vector2 at) {
        // Starts from the ordinary obstacle and moves the knowledge of the core from the planet to
        // the Obstacle component. The core must be read from `centerPlanet` before that list is
        // cleared.
        DestroyPlanet* death = ObstacleAt(at);
        auto* planet = death->GetComponent<Planet>();
        auto* obstacle = death->gameObject()->AddComponent<Obstacle>();
        obstacle->planet = planet->centerPlanet.front();
        obstacle->destroyPlanet = death;
        planet->centerPlanet.clear();
        planet->destructibles.clear();
        return death;
    }
    // Tuned while inactive, so the wave wakes with its sizes known. The collider radius equals
    // `power`, so scale times power is the rim in world units: with power 2 it starts at 0.2 × 2 =
    // 0.4 and grows towards 1 × 2 = 2.
    KnockBack_Infinity* Wave(float power) {
        GameObject* go = MakeObject("Wave");
        go->SetActive(false);
        go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        auto* c = go->AddComponent<CircleCollider2D>();
        c->isTrigger = true;
        c->radius = power;
        auto* wave = go->AddComponent<KnockBack_Infinity>();
        wave->originScale = 0.2f;
        wave->maxSize = 1.f;
        wave->power = power;
        go->SetActive(true);
        return wave;
    }
    // Unlike the wave, the bomb is added to an active object, so its time and animation arrive
    // after it has woken and count from then on.
    Bomb_Infinity* Bomb(float time, bool animated) {
        GameObject* go = MakeObject("Bomb");
        go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        auto* c = go->AddComponent<CircleCollider2D>();
        c->isTrigger = true;
        c->radius = 1.f;
        auto* bomb = go->AddComponent<Bomb_Infinity>();
        bomb->time = time;
        if (animated) {
            auto* anim = go->AddComponent<SpriteChangeAnim>();
            anim->spriteRenderer = go->AddComponent<SpriteRenderer>();
            auto frame = Sprite::Create(Texture::Create(2, 2));
            // Three groups in order: arming, running and ending. Arming takes 2 × 0.1 = 0.2 s,
            // running loops until the bomb's time is up, and the ending takes 2 × 0.25 = 0.5 s.
            anim->spriteGroups = {SpriteGroup{.intervalTime = 0.1f, .sprites = {frame, frame}},
                                  SpriteGroup{.loop = true, .intervalTime = 0.1f, .sprites = {frame}},
                                  SpriteGroup{.intervalTime = 0.25f, .sprites = {frame, frame}}};
            bomb->anim = anim;
        }
        return bomb;
    }
    StageScene scene;
};

// Checks the geometry alone, without a wave in the scene.
TEST_F(EndlessItemsTest, SomethingInTheWaveGoesOntoItsRimAlongTheLineFromTheCentre) {
    struct Case {
        Vector2 centre, at;
        float rim;
        Vector2 to;
    };
    // In the second case the offset from the centre is (0.3, 0.4), of length 0.5 and direction
    // (0.6, 0.8). A rim of 1 round (1, 1) therefore puts the body at (1.6, 1.8).
    const Case cases[] = {
        {{0.f, 0.f}, {1.f, 0.f}, 2.f, {2.f, 0.f}},
        {{1.f, 1.f}, {1.f + 0.3f, 1.f + 0.4f}, 1.f, {1.6f, 1.8f}},
        {{0.f, 0.f}, {0.f, 0.f}, 1.5f, {0.f, 1.5f}},  // a dead centre goes straight up
    };
    for (const Case& c : cases) {
        Vector2 to = KnockBack_Infinity::OnRim(c.centre, c.at, c.rim);
        EXPECT_NEAR(to.x, c.to.x, 1e-4f);
        EXPECT_NEAR(to.y, c.to.y, 1e-4f);
    }
}

TEST_F(EndlessItemsTest, TheWavePushesEnemyPlanesAndMissilesOutAsItGrowsAndLeavesThePlayersMissiles) {
    // All three bodies start inside the first rim of 0.4: the plane at 0.2, the enemy missile at
    // 0.25 and the player's at about 0.32. The last one staying put is thus due to its side, not
    // to its distance.
    StillPlane* plane = StillPlane::On(MakeObject("Plane"), {0.2f, 0.f});
    // A z other than 0 shows that the push works in the plane and leaves depth alone.
    plane->transform()->SetPosition({0.2f, 0.f, 3.f});
    CountedMissile* enemyMissile = MissileAt({0.f, -0.25f}, true);
    CountedMissile* ours = MissileAt({-0.3f, 0.1f}, false);
    KnockBack_Infinity* wave = Wave(2.f);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().z, 0.f);
    Advance(0.1f);
    // Compared with a later reading, so the test shows that the plane follows the growing rim and
    // is not pushed just once.
    const float firstRim = Vector2(plane->transform()->position()).magnitude();
    EXPECT_GT(firstRim, 0.4f - 1e-3f) << "set onto the rim at once";
    EXPECT_FLOAT_EQ(plane->transform()->position().z, 3.f) << "keeps its z";
    EXPECT_NEAR(plane->transform()->position().y, 0.f, 1e-4f) << "along the line from the centre";
    Advance(0.3f);
    EXPECT_GT(Vector2(plane->transform()->position()).magnitude(), firstRim) << "and onto the new rim";
    EXPECT_LT(enemyMissile->transform()->position().y, -0.4f);
    EXPECT_EQ(Vector2(ours->transform()->position()), Vector2(-0.3f, 0.1f));
    // By now 0.6 s have passed in all, enough for the wave to reach its full size and remove
    // itself.
    Advance(0.2f);
    EXPECT_EQ(GameObject::Find("Wave"), nullptr) << "gone once it has grown";
}

TEST_F(EndlessItemsTest, TheBombHitsWhatEntersUntilItsEndingAndThenGoes) {
    // The planes, missiles and obstacle all lie within the bomb's radius of 1, so whatever is not
    // hit was spared by a rule and not by distance.
    StillPlane* plane = StillPlane::On(MakeObject("Plane"), {0.3f, 0.f});
    CountedMissile* enemyMissile = MissileAt({-0.3f, 0.f}, true);
    CountedMissile* ours = MissileAt({0.f, 0.3f}, false);
    DestroyPlanet* obstacle = ObstacleAt({0.f, -0.5f});
    int obstacleDeaths = 0;
    // Counts deaths by the event, so a second blow that raised it again would show as 2.
    obstacle->EnemyPlanetDieEvent.Add([&] { ++obstacleDeaths; });
    Bomb_Infinity* bomb = Bomb(1.f, true);
    // Past the 0.2 s of arming, so the animation must have moved on to its running group.
    Advance(0.3f);
    EXPECT_EQ(plane->hits, 1);
    EXPECT_EQ(enemyMissile->finishes, 1);
    EXPECT_EQ(ours->finishes, 0) << "the player's missiles pass";
    EXPECT_EQ(obstacleDeaths, 1);
    EXPECT_EQ(bomb->anim->CurrentAnimNumber(), Bomb_Infinity::kRunning) << "armed, then running";

    // The clock reaches 1.1 s, beyond the bomb's time of 1 s but well within the 0.5 s ending that
    // follows.
    Advance(0.8f);
    EXPECT_TRUE(bomb->isDestroy);
    // Placed about 0.14 from the bomb's centre, deep inside its circle, after the ending has
    // begun.
    StillPlane* late = StillPlane::On(MakeObject("LatePlane"), {0.1f, 0.1f});
    Advance(0.1f);
    EXPECT_EQ(late->hits, 0) << "its ending hits nothing";
    // The bomb must still be there, or the late plane would have been spared merely because
    // nothing was left to hit it.
    ASSERT_NE(GameObject::Find("Bomb"), nullptr);
    // Reaches 1.8 s, after the time of 1 s and the ending of 0.5 s have both run out.
    Advance(0.6f);
    EXPECT_EQ(GameObject::Find("Bomb"), nullptr) << "gone after its ending";
}

TEST_F(EndlessItemsTest, TheBombKillsAnObstacleThroughTheObstaclesOwnDeath) {
    // The planet's own lists are empty here, so a death counted below must have come through the
    // Obstacle component.
    DestroyPlanet* obstacle = OwnedObstacleAt({0.f, -0.5f});
    int deaths = 0;
    obstacle->EnemyPlanetDieEvent.Add([&] { ++deaths; });
    Bomb(1.f, false);
    Advance(0.3f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(obstacle->isDestroy);
}

// With no animation there is no ending to wait for: the bomb is still there at 0.45 s and gone at
// 0.55 s, either side of its 0.5 s.
TEST_F(EndlessItemsTest, ABombWithoutAnimationGoesWhenItsTimeIsUp) {
    Bomb(0.5f, false);
    Advance(0.45f);
    EXPECT_NE(GameObject::Find("Bomb"), nullptr);
    Advance(0.1f);
    EXPECT_EQ(GameObject::Find("Bomb"), nullptr);
}

TEST_F(EndlessItemsTest, ACaughtItemPopsInWithAShortOvershoot) {
    GameObject* item = MakeObject("Item");
    item->AddComponent<ItemAnim_Infinity>();
    // The item is hidden at once on being added, before any step has run, so it never shows at
    // full size first.
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0.f);
    float most = 0.f;
    // The overshoot passes quickly, so the scale is sampled after every step and the largest value
    // kept; looking only at the end would miss it.
    for (int i = 0; i < 40; ++i) {
        Step();
        most = std::max(most, item->transform()->localScale().x);
    }
    EXPECT_GT(most, 1.f) << "overshoots";
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(item->transform()->localScale().z, 1.f);
}

TEST_F(EndlessItemsTest, ItemsLeftOnTheFieldGoWhenTheRunEnds) {
    // A time of 100 s rules out the bomb leaving by itself during this short test, so only the end
    // of the run can remove it.
    Bomb(100.f, false);
    MakeWith<Recovery_Infinity>("Recovery");
    // Gives both items a step of the run before it ends; the step after the event lets their
    // removal take effect before they are looked up.
    Step();
    scene.stage->StageClearEvent.Raise();
    Step();
    EXPECT_EQ(GameObject::Find("Bomb"), nullptr);
    EXPECT_EQ(GameObject::Find("Recovery"), nullptr);
}

// The slow lasts 2 s, and a second one at 1.5 s starts that time afresh, so the ring goes at 1.5 +
// 2 = 3.5 s. The checks at 3.4 s and 3.6 s stand on either side.
TEST_F(EndlessItemsTest, TwoSlowsOneAndAHalfSecondsApartShowTheRingForThreeAndAHalfSeconds) {
    GameObject* planet = MakeObject("MyPlanet");
    // Kept inactive until the speeds and the ring are set, so that the mover wakes with 4 and 10
    // as its normal speeds.
    planet->SetActive(false);
    auto* mover = planet->AddComponent<PlanetMove_Infinity>();
    mover->moveSpeed = 4.f;
    mover->rotSpeed = 10.f;
    mover->slowEffect = MakeObject("SlowEffect", planet);
    mover->slowEffect->SetActive(false);
    planet->SetActive(true);
    mover->Slow();
    EXPECT_TRUE(mover->slowEffect->activeSelf());
    EXPECT_FLOAT_EQ(mover->moveSpeed, 2.f);
    Advance(1.5f);
    mover->Slow();
    // Halving the already halved speed would give 1; the second slow must work from the normal
    // speed of 4 and leave 2.
    EXPECT_FLOAT_EQ(mover->moveSpeed, 2.f) << "never a quarter";
    EXPECT_FLOAT_EQ(mover->rotSpeed, 5.f);
    Advance(1.9f);
    // At 3.4 s the first slow's end, due at 2 s, is long past. If it still counted, the ring would
    // already be hidden.
    EXPECT_TRUE(mover->slowEffect->activeSelf()) << "the second slow lasts its full time";
    Advance(0.2f);
    EXPECT_FALSE(mover->slowEffect->activeSelf());
    // Both speeds return exactly to their starting values, so overlapping slows leave no lasting
    // loss.
    EXPECT_FLOAT_EQ(mover->moveSpeed, 4.f);
    EXPECT_FLOAT_EQ(mover->rotSpeed, 10.f);
}

}  // namespace
