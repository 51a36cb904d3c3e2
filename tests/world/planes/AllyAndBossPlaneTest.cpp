// The ally plane and the boss plane: the ally's search for the nearest enemy planet, its crash hole (sized
// by the ability, the authored size without it), its harmless first half second, and that it ends once; the
// boss plane's side changes and tint, and the missiles a neutral boss absorbs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/ParticleCtrl.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "world/planes/BoseAirplane.h"
#include "world/planes/MyPlane.h"

namespace {

using TestPieces::MakePiece;
using TestPieces::SolidCount;

// The ability registry, holding what a test picks.
class HeldForPlanes : public AbilitySelect_UI {
  public:
    std::shared_ptr<AbilityInfo> held;
    // The ability is matched by its file name text, and a request for another ability gets null.
    // Null is also the answer before Pick runs, so a plane asking then finds no ability and falls
    // back to its authored values.
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        return held && held->fileName == AbilityFileNameText(a) ? held : nullptr;
    }
    void Pick(AbilityFileName a, float percent) {
        // The percentage goes in as the default effect value with an upgrade value of 0, so the
        // level adds nothing to it: a pick of 150 stays 150.
        held = std::make_shared<AbilityInfo>(std::string(AbilityFileNameText(a)), "", "", 10, 0, false, false,
                                             percent, 0.f, 0.f, 1.f, Price{});
    }
};

// Builds the chain through which a plane reaches its abilities: EquipmentMgr holds
// AbilityEquipment, which holds the registry. The links are set by hand, and a test can change
// what is picked through `registry` at any time, even with a plane already in the air.
class PlaneFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        pools = MakeWith<PoolMgr>("PoolMgr");
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
        registry = MakeWith<HeldForPlanes>("Abilities");
        holder->abilitySelect = registry;
        hub->abilityEquipment = holder;
    }
    PoolMgr* pools = nullptr;
    HeldForPlanes* registry = nullptr;
};

// The recipe the pool uses for its ally planes. The round numbers keep the expected results easy
// to work out: a crash range of 1 turns a percentage directly into a radius, and a search every
// 0.1 s out to 5 units lets a short Advance cover several searches.
Template AllyTemplate() {
    return Template{.name = "TestAlly", .build = [](GameObject& go) {
                        go.tag = "Ally";
                        auto* rb = go.AddComponent<Rigidbody2D>();
                        rb->bodyType = RigidbodyType2D::Kinematic;
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = 0.1f;
                        auto* plane = go.AddComponent<MyPlane>();
                        plane->explosionRange = 1.f;
                        plane->detectRange = 5.f;
                        plane->detectIntervalTime = 0.1f;
                        plane->moveSpeed = 0.f;  // stays where a test puts it
                        plane->rotateSpeed = 90.f;
                    }};
}

Template Flash() {
    return Template{.name = "TestFlash", .build = [](GameObject& go) { go.AddComponent<ParticleCtrl>(); }};
}

// Adds the stage, whose clear event ends the planes, and two small pools whose counts the tests
// read: `allies` shows whether a plane went back, `flashes` how many death effects are out.
class AllyPlaneTest : public PlaneFixture {
  protected:
    void SetUp() override {
        PlaneFixture::SetUp();
        stage = MakeWith<StageMgr>("StageMgr");
        allies = pools->CreatePool("Allies", AllyTemplate(), 2);
        flashes = pools->CreatePool("Flashes", Flash(), 2);
    }

    MyPlane* Ally(Vector2 at) {
        GameObject* go = allies->Pop();
        auto* plane = go->GetComponent<MyPlane>();
        // The pools are handed over and the plane is placed before it is activated, so its life
        // begins with a way home and at the right spot. The middle argument is the second pool,
        // which these tests do not need.
        plane->SetPool(allies, nullptr, flashes);
        go->transform()->SetPosition(at);
        go->SetActive(true);
        return plane;
    }

    StageMgr* stage = nullptr;
    ObjectPool* allies = nullptr;
    ObjectPool* flashes = nullptr;
};

// The range is read again on the same plane after the pick, so it has to be worked out on request
// and not fixed at activation: 1 × 150 / 100 = 1.5.
TEST_F(AllyPlaneTest, TheCrashHoleIsTheAuthoredRangeScaledByTheAbility) {
    MyPlane* plane = Ally({9.f, 9.f});
    EXPECT_FLOAT_EQ(plane->GetExplosionRange(), 1.f) << "without the ability: the authored range";
    registry->Pick(AbilityFileName::MyPlane, 150.f);
    EXPECT_FLOAT_EQ(plane->GetExplosionRange(), 1.5f);
}

// The piece tagged AllyDestructible is the closest at distance 1, so the test fails if the search
// goes by distance alone. Among the others 1.5 beats 3.
TEST_F(AllyPlaneTest, ItSteersAtTheNearestEnemyPieceAndKeepsItsLastTargetWithoutOne) {
    MakePiece({.name = "Far"}, {3.f, 0.f});
    MakePiece({.name = "Near"}, {0.f, 1.5f});
    MakePiece({.name = "Ours"}, {0.f, -1.f}, "AllyDestructible");
    MyPlane* plane = Ally({0.f, 0.f});
    Step();
    EXPECT_EQ(Vector2(plane->targetPos), Vector2(0.f, 1.5f));
    // At (40, 40) the pieces are far outside the detect range of 5. The 0.3 s that follow span
    // about three search intervals, so searches do run and come back empty.
    plane->transform()->SetPosition({40.f, 40.f});
    Advance(0.3f);
    EXPECT_EQ(Vector2(plane->targetPos), Vector2(0.f, 1.5f)) << "nothing in range: the last target stays";
}

TEST_F(AllyPlaneTest, ACrashHolesEveryPieceInReachAndEndsThePlaneOnce) {
    struct Case {
        const char* name;
        float wait;  // seconds after its birth before it reaches the planet
        bool digs;
    };
    const Case cases[] = {{"in its first half second", 0.1f, false}, {"later", 0.7f, true}};
    float x = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases lie 20 units apart, so the holes of one cannot touch the pieces of the next.
        x += 20.f;
        Destructible* enemy = MakePiece({.name = "Enemy"}, {x, 0.f});
        Destructible* ours = MakePiece({.name = "Ours"}, {x + 0.8f, 0.f}, "AllyDestructible");
        const int enemySolid = SolidCount(*enemy), oursSolid = SolidCount(*ours);
        // The plane waits 30 units from the pieces, beyond both its detect range and its crash
        // range, so the wait only adds to its age: 0.1 s falls inside the harmless half second,
        // 0.7 s after it.
        MyPlane* plane = Ally({x + 30.f, 0.f});
        Advance(c.wait);
        // Effects of an earlier case may still be out of the pool, so the count is taken before
        // the crash and only the increase is checked.
        const int flashesOut = flashes->UsingPoolCnt();
        // From x + 0.3 the enemy piece's centre is 0.3 away and the player's piece's centre 0.5,
        // both within the range of 1. Calling the collision handler directly keeps the result free
        // of physics timing.
        plane->transform()->SetPosition({x + 0.3f, 0.f});
        plane->DestructibleCollision(enemy);
        EXPECT_FALSE(plane->gameObject()->activeSelf()) << "the crash ends it";
        // The comparison is itself a bool, so one line covers both cases: fewer solid pixels when
        // the crash digs, no loss when it does not.
        EXPECT_EQ(SolidCount(*enemy) < enemySolid, c.digs);
        EXPECT_EQ(SolidCount(*ours) < oursSolid, c.digs) << "the player's pieces in reach too";
        // A hit, the timer and the end of play after the crash change nothing.
        plane->Hit();
        plane->Destroy();
        // The plane is already back in its pool when these three calls arrive. If one of them ran
        // the ending again, a second flash would leave the pool.
        stage->StageClearEvent.Raise();
        EXPECT_EQ(flashes->UsingPoolCnt(), flashesOut + 1) << "one death effect";
        EXPECT_EQ(allies->UsingPoolCnt(), 0);
    }
}

TEST_F(AllyPlaneTest, ItEndsAfterFifteenSecondsOrWithPlay) {
    MyPlane* plane = Ally({0.f, 0.f});
    // The clock stops 0.2 s short of kLifeTime, where the plane must still fly. The next 0.3 s
    // carry it 0.1 s past the limit, so the check does not hang on the exact step at which the
    // timer fires.
    Advance(MyPlane::kLifeTime - 0.2f, 0.1f);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    Advance(0.3f, 0.1f);
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    MyPlane* second = Ally({0.f, 0.f});
    stage->StageClearEvent.Raise();
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "nothing it does after the end kills or pays";
    EXPECT_EQ(allies->UsingPoolCnt(), 0);
}

// --- The boss plane ----------------------------------------------------------------------------------------

Template BossTemplate() {
    return Template{.name = "TestBoss", .build = [](GameObject& go) {
                        go.tag = "BoseAirplane";
                        auto* sr = go.AddComponent<SpriteRenderer>();
                        auto* rb = go.AddComponent<Rigidbody2D>();
                        rb->bodyType = RigidbodyType2D::Kinematic;
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = 0.3f;
                        auto* boss = go.AddComponent<BoseAirplane>();
                        boss->sr = sr;
                        // With a stack limit of 2, one opposing hit leaves a boss that has taken a
                        // side halfway back to white, and the second makes it neutral.
                        boss->maxStack = 2;
                    }};
}

class BossPlaneTest : public PlaneFixture {
  protected:
    BoseAirplane* Boss(Vector2 at) {
        GameObject* go = Instantiate(BossTemplate(), at, 0.f);
        return go->GetComponent<BoseAirplane>();
    }
    // The tint is read from the renderer's material, which is where the boss's colour is expected
    // to show.
    static Color TintOf(BoseAirplane* b) { return b->sr->material()->color(); }

    // A missile of a shooter of that side, at rest at `at`.
    Missile* MissileAt(Vector2 at, bool enemy) {
        auto* shooter = MakeWith<Shooter>(enemy ? "EnemyGun" : "PlayerGun");
        shooter->Setting(std::make_shared<ShooterInfo>("Gun", "Shooter", 0, Info(1.f, 1.f, 10.f, 0.5f, 1.f)),
                         enemy);
        Template tpl{.name = "Shot", .build = [](GameObject& go) {
                         go.tag = "Missile";
                         go.AddComponent<Rigidbody2D>()->gravityScale = 0.f;
                         auto* c = go.AddComponent<CircleCollider2D>();
                         c->isTrigger = true;
                         c->radius = 0.05f;
                         go.AddComponent<Missile>();
                         go.AddComponent<DetectMissileCollision>();
                         go.AddComponent<ExplosionRange>();
                     }};
        GameObject* go = Instantiate(tpl, at, 0.f);
        // The shooter and the side are set while the object is inactive, so the activation that
        // follows starts the missile with both in place. Setting them on an active missile would
        // let it begin its life without a side.
        go->SetActive(false);
        auto* m = go->GetComponent<Missile>();
        m->shooter = shooter;
        m->isEnemy = enemy;
        go->SetActive(true);
        return m;
    }
};

// A neutral boss takes the side of whoever hits it. Hits from the other side then wear that down:
// green (0, 1, 0) goes to (0.5, 1, 0.5) after one and to white after two. The last sequence adds a
// fourth hit to show that a boss worn back to neutral can be taken again, here by the player.
TEST_F(BossPlaneTest, HitsChangeItsSideAndFadeItsTint) {
    using S = BoseAirplaneState;
    struct Hit {
        bool byEnemy;
        S state;
        Color tint;
    };
    const Color green(0.f, 1.f, 0.f, 1.f), red(1.f, 0.f, 0.f, 1.f), white = Color::white();
    const std::vector<std::vector<Hit>> sequences = {
        {{false, S::Ally, green}, {true, S::Ally, Color(0.5f, 1.f, 0.5f, 1.f)}, {true, S::Neutrality, white}},
        {{true, S::Enemy, red},
         {false, S::Enemy, Color(1.f, 0.5f, 0.5f, 1.f)},
         {false, S::Neutrality, white}},
        {{true, S::Enemy, red},
         {false, S::Enemy, Color(1.f, 0.5f, 0.5f, 1.f)},
         {false, S::Neutrality, white},
         {false, S::Ally, green}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        SCOPED_TRACE("sequence " + std::to_string(s));
        // Each sequence gets a fresh boss 10 units from the previous one, and the two checks below
        // confirm that it starts neutral and white.
        BoseAirplane* boss = Boss({10.f * static_cast<float>(s), 20.f});
        EXPECT_EQ(boss->state, S::Neutrality);
        EXPECT_EQ(TintOf(boss), white);
        for (const Hit& h : sequences[s]) {
            boss->Hit(h.byEnemy);
            EXPECT_EQ(boss->state, h.state);
            Color c = TintOf(boss);
            EXPECT_NEAR(c.r, h.tint.r, 1e-4f);
            EXPECT_NEAR(c.g, h.tint.g, 1e-4f);
            EXPECT_NEAR(c.b, h.tint.b, 1e-4f);
        }
    }
}

TEST_F(BossPlaneTest, ANeutralBossAbsorbsTheFirstMissileAndTakesItsSide) {
    struct Case {
        bool enemyMissile;
        BoseAirplaneState side;
    };
    const Case cases[] = {{true, BoseAirplaneState::Enemy}, {false, BoseAirplaneState::Ally}};
    float x = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyMissile ? "enemy missile" : "player missile");
        x += 10.f;
        BoseAirplane* boss = Boss({x, 0.f});
        // The missile starts at the boss's centre, its radius of 0.05 well inside the boss's 0.3,
        // so the two overlap from the first step and no flight is needed.
        Missile* m = MissileAt({x, 0.f}, c.enemyMissile);
        EXPECT_TRUE(StepUntil([m] { return !m->gameObject()->activeSelf(); }, 0.1f))
            << "the missile ended in it";
        EXPECT_EQ(boss->state, c.side);
        // The missile that decides the side is not counted as an opposing hit, so a full two are
        // still needed to bring the boss back to neutral.
        EXPECT_EQ(boss->stack, 0);
    }
}

}  // namespace
