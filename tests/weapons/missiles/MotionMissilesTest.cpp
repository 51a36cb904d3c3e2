// The motion, trail and effect missiles in a bare scene: how each ends and what acts on it once it is back
// in its pool, what a trail segment keeps of its launch, and the tickers' counts.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/weapons/fixtures/ShotFixture.h"
#include "weapons/dragon/DragonMissile.h"
#include "weapons/effects/PlaneTickers.h"
#include "weapons/missiles/BouncingMissile.h"
#include "weapons/missiles/KnockBackMissile.h"
#include "weapons/missiles/Tail.h"
#include "world/planes/Enemy.h"

namespace {

class MotionMissilesTest : public WeaponFixture {
  protected:
    template <class M>
    M* LaunchKind(const std::string& name, std::function<void(M&)> tune = {}, Vector2 v = {0.f, 0.f}) {
        shooter = MakeShooter(Item(10.f));
        shooter->missilePref = KindTemplate<M>(name, [tune](M& m) {
            m.explosionRange = 0.25f;
            if (tune) tune(m);
        });
        shooter->missilePool = nullptr;
        shooter->Init();
        return Launch<M>(shooter, {0.f, 0.f}, v);
    }
    Enemy* Plane(Vector2 at) {
        GameObject* go = MakeObject("Plane");
        go->tag = "Enemy";
        go->transform()->SetPosition(at);
        return go->AddComponent<Enemy>();
    }
    SingleMissileShooter* shooter = nullptr;
};

// A knock-back missile launches its side missiles once, however often it is asked to end, and goes
// back to its pool once its end animation is over.
TEST_F(MotionMissilesTest, AKnockBackMissileLaunchesItsSideMissilesOnce) {
    abilities->Hold(AbilityFileName::SideMissile, 10.f);
    auto* m = LaunchKind<KnockBackMissile>("KnockBack");
    ASSERT_NE(m, nullptr);
    m->InitMissile();
    m->InitMissile();
    Advance(0.5f);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(abilities->sideMissiles, 1);
    EXPECT_EQ(shooter->missilePool->RemainPoolCnt(), shooter->missilePool->allPoolCnt);
}

// A plane bounce that spends the last bounce hits the plane and blasts while the missile is in play, then
// finishes it: nothing acts on it once it is back in its pool.
TEST_F(MotionMissilesTest, ABouncingMissileHitsThePlaneBeforeItsLastBounceEndsIt) {
    struct Case {
        int bounceNum;
        bool endsAtPlane;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.bounceNum);
        auto* m =
            LaunchKind<BouncingMissile>("Bouncing" + std::to_string(c.bounceNum),
                                        [&c](BouncingMissile& b) { b.bounceNum = c.bounceNum; }, {0.f, 2.f});
        Enemy* plane = Plane({0.f, 0.3f});
        int raised = 0;
        m->InitEvent.Add([&] { ++raised; }, m);
        m->MissileCollision(plane);
        EXPECT_TRUE(plane->isHit);
        EXPECT_EQ(m->IsFlying(), !c.endsAtPlane);
        EXPECT_EQ(raised, 0);
        if (!c.endsAtPlane) {
            EXPECT_LT(m->rigidbody2D->velocity.y, 0.f);  // sent back from the plane
            EXPECT_EQ(m->currentBounceNum, c.bounceNum - 1);
        }
    }
}

// A segment keeps the shooter and side its launch gave it: after the shooter is gone it still destroys
// the enemy planes that touch it, and it never touches planes of its own side.
TEST_F(MotionMissilesTest, ATrailSegmentKeepsItsLaunchAfterItsShooterIsGone) {
    SingleMissileShooter* by = MakeShooter(Item(10.f));
    ObjectPool* pool = pools->CreatePool("Segments",
                                         Template{.name = "Segment",
                                                  .build =
                                                      [](GameObject& go) {
                                                          auto* c = go.AddComponent<CircleCollider2D>();
                                                          c->isTrigger = true;
                                                          c->radius = 0.1f;
                                                          go.AddComponent<Tail>();
                                                      }},
                                         2);
    GameObject* go = pool->Pop();
    auto* tail = go->GetComponent<Tail>();
    tail->SetTail(pool, {0.f, 0.f, 0.f}, by, 5.f);
    go->SetActive(true);
    Destroy(by->gameObject());
    Step();
    EXPECT_FALSE(tail->shooter);
    EXPECT_FALSE(tail->isEnemy);
    Enemy* plane = Plane({0.f, 0.f});
    tail->OnTriggerEnter2D(plane->GetComponent<Collider2D>()
                               ? plane->GetComponent<Collider2D>()
                               : plane->gameObject()->AddComponent<CircleCollider2D>());
    EXPECT_TRUE(plane->isHit);
    Advance(5.1f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool->RemainPoolCnt(), pool->allPoolCnt);
}

// A poison ticker set with no ticks goes back one frame after activation without hitting; an ice ticker
// hits at once and returns when its plane is gone.
TEST_F(MotionMissilesTest, TickersHitTheirCountAndReturnOnce) {
    ObjectPool* poisons = pools->CreatePool(
        "Poisons", Template{.name = "PoisonTicker", .build = [](GameObject& g) { g.AddComponent<Poison>(); }},
        1);
    Enemy* plane = Plane({1.f, 1.f});
    GameObject* p = poisons->Pop();
    p->GetComponent<Poison>()->SetPoison(plane, poisons, 0, 5.f);
    p->SetActive(true);
    Step();
    Step();
    EXPECT_FALSE(p->activeSelf());
    EXPECT_FALSE(plane->isHit);
    EXPECT_EQ(poisons->RemainPoolCnt(), 1);

    ObjectPool* ices = pools->CreatePool(
        "Ices",
        Template{.name = "IceTicker",
                 .build = [](GameObject& g) { g.AddComponent<Ice>()->freezeIntervalTime = 0.2f; }},
        1);
    GameObject* i = ices->Pop();
    i->GetComponent<Ice>()->SetIce(plane, ices, 3, 5.f);
    i->SetActive(true);
    Step();
    Step();
    EXPECT_TRUE(plane->isHit);
    plane->gameObject()->SetActive(false);
    Advance(0.5f);
    EXPECT_FALSE(i->activeSelf());
    EXPECT_EQ(ices->RemainPoolCnt(), 1);
}

// A dragon missile's damage is 10 until its first planet contact and six times the piece's solidity
// plus ten after it, with the player's bonuses of a side-bottom shooter; each missile keeps its own.
TEST_F(MotionMissilesTest, EachDragonMissileKeepsItsOwnDamage) {
    Plant(PlantType::Forth, 50.f, -1.f);  // +50 % for side-bottom shooters (category 2)
    shooter = MakeShooter(Item(10.f));
    shooter->info = DragonMissile::MakeShooterItem();
    shooter->missilePref = KindTemplate<DragonMissile>("Dragon");
    shooter->missilePool = nullptr;
    shooter->Init();
    auto* first = Launch<DragonMissile>(shooter, {0.f, 0.f}, {});
    auto* second = Launch<DragonMissile>(shooter, {1.f, 0.f}, {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->GetSolidity(), 15.f);
    first->solidity = 5.f * DragonMissile::kPieceFactor + DragonMissile::kBaseSolidity;
    EXPECT_FLOAT_EQ(first->GetSolidity(), 60.f);
    EXPECT_FLOAT_EQ(second->GetSolidity(), 15.f);
}

}  // namespace
