// The seekers and the sweeping emitter on stand-alone shooters: the homing missile's first search waits
// 0.3 s and a slowed-to-zero one steers no more; the devourer eats its bites in turn and ignores planes
// during a bite; an enemy chain strikes the player's planes, not its own side's; the emitter sweeps on a
// side mount and, on the centre mount, ends when its shooter fires again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "tests/weapons/fixtures/ShotFixture.h"
#include "weapons/missiles/ChainLightningMissile.h"
#include "weapons/missiles/HomingMissile.h"
#include "weapons/missiles/LaserMissile.h"
#include "weapons/missiles/Lightning.h"
#include "weapons/missiles/PacManMissile.h"
#include "weapons/missiles/RotateLaserMissile.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"

namespace {

// Exercises missiles that act over time: steering, biting, chaining and sweeping. Fire takes a
// copy from a shooter's pool, ties it to that shooter and sends it off; the emitter goes through a
// real shooter's Shoot instead, because its behaviour depends on the mount. Where timing matters,
// Advance alternates with checks on either side of a limit. The devourer's bites and the start of
// the chain are called by hand, so they do not wait on physics contacts.
class SeekerMissilesTest : public ShotFixture {
  protected:
    template <class M>
    M* Fire(Shooter* s, Vector2 at, float heading, ObjectPool* child = nullptr) {
        // Shooter, pool and side are set between Pop and SetActive, so the missile has them when
        // it becomes active. Velocity comes last because up() depends on the rotation: heading 0
        // gives (0, 4).
        GameObject* go = s->missilePool->Pop();
        auto* m = go->GetComponent<M>();
        m->shooter = s;
        m->missilePool = s->missilePool;
        m->isEnemy = s->isEnemy;
        // Going through Missile lets the cast be tried for any M; a kind that is no
        // MultiPoolMissile yields null and the child pool is ignored.
        if (auto* carrier = dynamic_cast<MultiPoolMissile*>(static_cast<Missile*>(m)))
            carrier->childMissilePool = child;
        go->SetActive(true);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(heading);
        m->rigidbody2D->velocity = go->transform()->up() * 4.f;
        return m;
    }
};

TEST_F(SeekerMissilesTest, AHomingMissileWaitsBeforeItsFirstSearchAndStopsSteeringWhenSlowedToZero) {
    SingleMissileShooter* s = ShooterOf(KindTemplate<HomingMissile>("Homing", [](HomingMissile& m) {
        m.speed = m.originSpeed = 4.f;
        m.rotateSpeed = m.originRotateSpeed = 600.f;
        m.targetDetectRange = 5.f;
        m.targetDetectTimeInterval = 0.1f;
    }));
    // About 2.2 units from the start and well inside the range of 5, so distance cannot be why the
    // early check finds no target.
    PlaneAt({-2.f, 1.f});
    auto* homing = Fire<HomingMissile>(s, {0.f, 0.f}, 0.f);
    Advance(0.25f);
    EXPECT_FALSE(homing->targetTr) << "no search in the first 0.3 s";
    EXPECT_NEAR(homing->transform()->rotation(), 0.f, 1e-3f);
    // Now 0.4 s in: the 0.3 s wait plus one search interval of 0.1 s.
    Advance(0.15f);
    EXPECT_TRUE(homing->targetTr);
    Advance(0.1f);
    EXPECT_GT(homing->transform()->rotation(), 5.f) << "it turns left, towards the plane";

    auto* slowed = Fire<HomingMissile>(s, {0.5f, -1.f}, 0.f);
    slowed->SetSpeed(0.f);
    // Longer than the 0.3 s wait, so an unslowed missile would have begun searching by now.
    Advance(0.5f);
    EXPECT_FALSE(slowed->availableHoming);
    slowed->InitSpeed();
    EXPECT_FLOAT_EQ(slowed->speed, 4.f);
    EXPECT_FALSE(slowed->availableHoming) << "restored speed, not steering";
}

TEST_F(SeekerMissilesTest, ADevourerEatsItsBitesInTurnAndIgnoresPlanesDuringABite) {
    SingleMissileShooter* s = ShooterOf(KindTemplate<PacManMissile>("Devourer", [](PacManMissile& m) {
        m.biteNum = 3;
        m.biteTime = 0.3f;
        m.speed = 3.f;
        m.destroyTime = 10.f;
    }));
    auto* pac = Fire<PacManMissile>(s, {0.f, 0.f}, 0.f);
    std::vector<StillPlane*> planes;
    // The planes stay inactive, and off to the side of the upward flight, until touch switches
    // them on.
    for (int i = 0; i < 4; ++i) {
        planes.push_back(PlaneAt({5.f + static_cast<float>(i), 5.f}));
        planes.back()->gameObject()->SetActive(false);
    }
    auto touch = [&](StillPlane* p) {
        p->gameObject()->SetActive(true);
        pac->MissileCollision(static_cast<Enemy*>(p));
    };
    touch(planes[0]);
    EXPECT_EQ(planes[0]->hits, 1);
    // The first bite runs from 0 to 0.3 s, so a touch at 0.1 s falls inside it and one at 0.35 s
    // does not. The second bite starts there and is over before the third touch at 0.7 s.
    Advance(0.1f);
    touch(planes[1]);
    EXPECT_EQ(planes[1]->hits, 0) << "still biting the first";
    Advance(0.25f);
    touch(planes[1]);
    EXPECT_EQ(planes[1]->hits, 1);
    EXPECT_TRUE(pac->IsFlying());
    Advance(0.35f);
    touch(planes[2]);
    EXPECT_EQ(planes[2]->hits, 1) << "the third bite lands";
    EXPECT_FALSE(pac->IsFlying()) << "and finishes it";
    // The bite state is cleared as the flight ends, so a reused copy does not start in the middle
    // of a meal.
    EXPECT_FALSE(pac->isBiting);
    EXPECT_EQ(pac->currentBiteNum, 0);
}

TEST_F(SeekerMissilesTest, AnEnemyChainStrikesThePlayersPlanesAndNotItsOwnSide) {
    ObjectPool* bolts = pools->CreatePool("Bolts",
                                          Template{.name = "Bolts",
                                                   .build =
                                                       [](GameObject& go) {
                                                           go.AddComponent<LineRenderer>();
                                                           go.AddComponent<Lightning>();
                                                       }},
                                          2);
    SingleMissileShooter* s = ShooterOf(KindTemplate<ChainLightningMissile>("EnemyChain",
                                                                            [](ChainLightningMissile& m) {
                                                                                m.chainNum = 3;
                                                                                m.chainRange = 1.5f;
                                                                            }),
                                        true);
    // Both planes of the chain's own side are within 1.5 of the ally at (0, 3), at 1.0 and about
    // 1.28, so it is their side and not distance that spares them.
    StillPlane* touched = PlaneAt({0.f, 2.f}, "Enemy");
    StillPlane* own = PlaneAt({0.8f, 2.f}, "Enemy");
    auto* chain = Fire<ChainLightningMissile>(s, {0.f, 0.f}, 0.f, bolts);
    // It touches an ally plane of the player; the next link is searched round it.
    GameObject* ally = MakeObject("Ally");
    ally->tag = "Ally";
    ally->transform()->SetPosition({0.f, 3.f, 0.f});
    ally->AddComponent<CircleCollider2D>()->radius = 0.1f;
    StillPlane* secondAlly = PlaneAt({0.6f, 3.f}, "Ally");
    chain->StartChainLightning(ally, ally);
    EXPECT_EQ(secondAlly->hits, 1);
    EXPECT_EQ(own->hits, 0);
    EXPECT_EQ(touched->hits, 0);
    EXPECT_TRUE(chain->HasChained());
    EXPECT_EQ(bolts->UsingPoolCnt(), 1);
}

TEST_F(SeekerMissilesTest, AnEmitterSweepsOnASideMountAndOnTheCentreEndsWhenItsShooterFiresAgain) {
    Template beam{.name = "SweepTestBeam", .build = [](GameObject& go) {
                      go.AddComponent<LineRenderer>();
                      go.AddComponent<LaserMissile>();
                  }};
    GameObject* go = MakeObject("Sweeper");
    GameObject* muzzle = MakeObject("ShootPoint", go);
    auto* s = go->AddComponent<MultiPoolMissileShooter>();
    s->shootPoint = muzzle->transform();
    // Both templates are set before Init, because the shooter needs them to make its pools.
    s->missilePref =
        Template{.name = "Emitter", .build = [](GameObject& e) { e.AddComponent<RotateLaserMissile>(); }};
    s->childMissilePref = beam;
    s->Setting(Item(10.f, 0), false);
    s->Init();

    s->location = Location::Right;
    s->Shoot(1.f);
    RotateLaserMissile* emitter = nullptr;
    for (auto* e : GameObject::FindObjectsOfType<RotateLaserMissile>())
        if (e->IsFlying()) emitter = e;
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->transform()->parent(), muzzle->transform()) << "it turns with the muzzle";
    Advance(0.9f);
    EXPECT_NEAR(emitter->transform()->localRotation(), 0.f, 1e-3f) << "holds still 1 s";
    // This is 3 s after the shot, so the sweep has had 2 s to reach 45 degrees. After another 2.1
    // s the side-mounted emitter has ended.
    Advance(2.1f);
    EXPECT_NEAR(emitter->transform()->localRotation(), 45.f, 3.f);
    Advance(2.1f);
    EXPECT_FALSE(emitter->IsFlying());
    EXPECT_NE(emitter->transform()->parent(), muzzle->transform()) << "back under its pool";

    s->location = Location::Center;
    // Cleared by hand so that the next Shoot need not wait for the reload.
    s->reloading = false;
    s->Shoot(1.f);
    Advance(6.f);
    s->reloading = false;
    s->Shoot(1.f);
    int flying = 0;
    // An earlier emitter left in flight beside the new one would make this 2.
    for (auto* e : GameObject::FindObjectsOfType<RotateLaserMissile>()) flying += e->IsFlying() ? 1 : 0;
    EXPECT_EQ(flying, 1) << "a centre emitter lasts until its shooter fires again";
}

}  // namespace
