// The motion, trail and status weapons of the catalogue on the real "Main" scene, headless: each entry
// mounts its own launcher template, fires its own kind, and shows that kind's signature in play (bounces,
// growth steps, a knock-back push, trail segments and their life, a freeze and its break, poison strikes,
// a fire scorch, a tornado's hits). The stage's own waves stay away; the turn gauge's turns are passed as
// they come, so the world runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "content/prefabs/MotionShooters.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/turn/Move.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/weapons/MotionFixture.h"
#include "weapons/effects/FireAnim.h"
#include "weapons/effects/IceAnim.h"
#include "weapons/installations/InstallationPoison.h"
#include "weapons/missiles/BouncingMissile.h"
#include "weapons/missiles/HomingEffectMissiles.h"
#include "weapons/missiles/IncreaseMissile.h"
#include "weapons/missiles/KnockBackMissile.h"
#include "weapons/missiles/Tail.h"
#include "weapons/missiles/TailMissiles.h"
#include "weapons/missiles/TornadoMissile.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "weapons/shooters/SingleMissileShooter.h"
#include "weapons/shooters/TriplePoolMissileShooter.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {

class MotionCatalogueTest : public MotionFixture {};

// Every entry this file makes real mounts its own template (no "Not Found Shooter"), with the launcher
// class and the missile kind its name says.
TEST_F(MotionCatalogueTest, EveryMotionEntryMountsItsOwnLauncherAndFiresItsOwnKind) {
    struct Case {
        const char* fileName;
        std::function<bool(Shooter*)> launcher;
        std::function<bool(Missile*)> kind;
    };
    auto single = [](Shooter* s) { return dynamic_cast<SingleMissileShooter*>(s) != nullptr; };
    auto multi = [](Shooter* s) {
        return dynamic_cast<MultiPoolMissileShooter*>(s) && !dynamic_cast<TriplePoolMissileShooter*>(s);
    };
    auto triple = [](Shooter* s) { return dynamic_cast<TriplePoolMissileShooter*>(s) != nullptr; };
    auto is = []<class M>(M*) { return [](Missile* m) { return dynamic_cast<M*>(m) != nullptr; }; };
    const Case cases[] = {
        {"BouncingMissileShooter", single, is(static_cast<BouncingMissile*>(nullptr))},
        {"IncreaseMissileShooter", single, is(static_cast<IncreaseMissile*>(nullptr))},
        {"TornadoMissileShooter", single, is(static_cast<TornadoMissile*>(nullptr))},
        {"KnockBackMissileShooter", single, is(static_cast<KnockBackMissile*>(nullptr))},
        {"PoisonMissileShooter", multi, is(static_cast<PoisonMissile*>(nullptr))},
        {"IceMissileShooter", multi, is(static_cast<IceMissile*>(nullptr))},
        {"TailMissileShooter", multi, is(static_cast<TailMissile*>(nullptr))},
        {"TailFireMissileShooter", triple, is(static_cast<TailFireMissile*>(nullptr))},
        {"TailIceMissileShooter", triple, is(static_cast<TailIceMissile*>(nullptr))},
    };
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        covered.insert(c.fileName);
        Shooter* shooter = Mount(c.fileName, {0.f, -1.f});
        ASSERT_NE(shooter, nullptr);
        EXPECT_TRUE(c.launcher(shooter));
        ASSERT_NE(shooter->missilePool, nullptr);
        shooter->Shoot(1.f);
        Missile* flying = nullptr;
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying() && m->shooter.get() == shooter) flying = m;
        ASSERT_NE(flying, nullptr);
        EXPECT_TRUE(c.kind(flying));
        if (auto* multiPool = dynamic_cast<MultiPoolMissile*>(flying)) {
            EXPECT_NE(multiPool->childMissilePool, nullptr);
        }
        if (auto* triplePool = dynamic_cast<TriplePoolMissile*>(flying)) {
            EXPECT_NE(triplePool->childMissilePool2, nullptr);
        }
        flying->OutOfScreenInit();
        Destroy(shooter->transform()->parent()->gameObject());
        Step();
    }
    EXPECT_FALSE(Logged("Not Found Shooter"));
    // The table is the file's whole list.
    EXPECT_EQ(covered, std::set<std::string>(Prefabs::MotionShooterNames().begin(),
                                             Prefabs::MotionShooterNames().end()));
}

// A bouncing missile fired straight up rebounds from the top and bottom edges, one bounce spent each
// time, and ends at the bounce past its count (3 on the template): four screen bounces in all.
TEST_F(MotionCatalogueTest, ABouncingMissileSpendsItsBouncesAtTheScreenEdges) {
    Shooter* shooter = Mount("BouncingMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    auto* m = Fire<BouncingMissile>(shooter);
    ASSERT_NE(m, nullptr);
    const int allowed = m->bounceNum;
    std::set<int> counts;
    int flips = 0;
    float lastVy = 1.f;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!m->IsFlying()) return true;
            counts.insert(m->currentBounceNum);
            float vy = m->rigidbody2D->velocity.y;
            if (vy * lastVy < 0.f) ++flips;
            if (vy != 0.f) lastVy = vy;
            return false;
        },
        12.f));
    EXPECT_EQ(flips, allowed);  // the last bounce ends it in the same step
    std::set<int> expected;
    for (int i = 0; i <= allowed; ++i) expected.insert(i);
    EXPECT_EQ(counts, expected);
}

// A growing missile is nothing during its first interval, then grows step by step to just under its
// full size and damage factor, and reports full size one interval later.
TEST_F(MotionCatalogueTest, AGrowingMissileGrowsInStepsFromNothing) {
    Shooter* shooter = Mount("IncreaseMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    auto* m = Fire<IncreaseMissile>(shooter);
    ASSERT_NE(m, nullptr);
    Play(kFrame * 2.f);
    EXPECT_FLOAT_EQ(m->transform()->localScale().x, 0.f);
    EXPECT_FLOAT_EQ(m->GetSolidity(), 0.f);
    EXPECT_FLOAT_EQ(m->GetExplosionRange(), 0.f);
    std::set<float> sizes;
    ASSERT_TRUE(PlayUntil(
        [&] {
            sizes.insert(m->transform()->localScale().x);
            return m->isMaxSize || !m->IsFlying();
        },
        3.f));
    ASSERT_TRUE(m->IsFlying());
    const int steps = static_cast<int>(std::ceil(m->maxSizeTimes / m->timeInterval));
    EXPECT_EQ(static_cast<int>(sizes.size()), steps);
    const float last = m->timeInterval * static_cast<float>(steps - 1) / m->maxSizeTimes;
    EXPECT_NEAR(m->solidityIncreaseValue, IncreaseMissile::kFullFactor * last, 1e-4f);
    EXPECT_NEAR(m->transform()->localScale().x, m->originSize.x * m->maxSize * last, 1e-4f);
    EXPECT_NEAR(m->GetExplosionRange(), m->explosionRange * IncreaseMissile::kFullFactor * last, 1e-4f);
    m->InitMissile();
    EXPECT_FLOAT_EQ(m->transform()->localScale().x, m->originSize.x);
    EXPECT_FLOAT_EQ(m->solidityIncreaseValue, 1.f);
}

// A knock-back missile pushes an oncoming plane back along its own path without harming it and flies on.
TEST_F(MotionCatalogueTest, AKnockBackMissilePushesAPlaneBackUnharmed) {
    Enemy* plane = EnemyPlaneAt({0.f, 2.5f});
    ASSERT_NE(plane, nullptr);
    plane->transform()->SetRotation(180.f);  // flying down, at the launcher
    Ref<GameObject> planeRef = plane->gameObject();
    Shooter* shooter = Mount("KnockBackMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    auto* m = Fire<KnockBackMissile>(shooter);
    ASSERT_NE(m, nullptr);
    float lastY = plane->transform()->position().y;
    float biggestJump = 0.f;
    ASSERT_TRUE(PlayUntil(
        [&] {
            float y = plane->transform()->position().y;
            biggestJump = std::max(biggestJump, y - lastY);
            lastY = y;
            return biggestJump > 0.5f;
        },
        3.f));
    EXPECT_NEAR(biggestJump, m->knockBackPower, 0.2f);
    EXPECT_TRUE(planeRef && planeRef->activeInHierarchy());
    EXPECT_TRUE(m->IsFlying());
}

// A tornado leaves within 45 degrees of its muzzle and lives for its hits on a planet's layers.
TEST_F(MotionCatalogueTest, ATornadoLeavesWithinItsSpreadAndLivesForItsHits) {
    Shooter* shooter = Mount("TornadoMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    std::set<int> angles;
    for (int i = 0; i < 12; ++i) {
        auto* m = Fire<TornadoMissile>(shooter);
        ASSERT_NE(m, nullptr);
        Step();
        Vector2 v = m->rigidbody2D->velocity;
        float angle = Vector2::SignedAngle(Vector2::up(), v);
        EXPECT_LE(std::fabs(angle), 45.f);
        angles.insert(static_cast<int>(std::lround(angle)));
        m->OutOfScreenInit();
        shooter->reloading = false;
    }
    EXPECT_GT(angles.size(), 3u);

    GameObject* enemy = EnemyPlanetAt({0.f, 1.4f});
    Destructible* ring = enemy->GetComponent<Planet>()->destructibles[0];
    const int whole = Solid(*ring);
    auto* m = Fire<TornadoMissile>(shooter);
    ASSERT_NE(m, nullptr);
    m->rigidbody2D->velocity = Vector2::up() * m->moveSpeed;  // straight at the planet
    std::set<int> left;
    ASSERT_TRUE(PlayUntil(
        [&] {
            left.insert(m->currentCollisionNum);
            return m->init;
        },
        4.f));
    EXPECT_EQ(m->currentCollisionNum, 0);
    EXPECT_EQ(static_cast<int>(left.size()), m->collisionNum + 1);
    EXPECT_LT(Solid(*ring), whole);
    ASSERT_TRUE(PlayUntil([&] { return !m->gameObject()->activeInHierarchy(); }, 2.f));
}

// A poison missile homes in on a plane, leaves a cloud of its own side there, and the cloud strikes the
// planes inside it at intervals until it goes back to its pool.
TEST_F(MotionCatalogueTest, APoisonMissileLeavesACloudThatStrikesPlanesInside) {
    Enemy* first = EnemyPlaneAt({1.2f, 1.5f});
    first->SetSpeedToZero();
    Ref<GameObject> firstRef = first->gameObject();
    Shooter* shooter = Mount("PoisonMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    auto* m = Fire<PoisonMissile>(shooter);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->target.get(), first->gameObject());
    InstallationPoison* cloud = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (auto* c : GameObject::FindObjectsOfType<InstallationPoison>()) cloud = c;
            return cloud != nullptr;
        },
        3.f));
    EXPECT_FALSE(cloud->isEnemy);
    EXPECT_FALSE(firstRef && firstRef->activeInHierarchy());
    // A second plane flown into the cloud dies at the next strike.
    Vector3 at = cloud->transform()->position();
    Enemy* second = EnemyPlaneAt({at.x, at.y});
    second->SetSpeedToZero();
    Ref<GameObject> secondRef = second->gameObject();
    Play(cloud->damageInterval + 0.1f);
    EXPECT_FALSE(secondRef && secondRef->activeInHierarchy());
    Ref<GameObject> cloudRef = cloud->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return !cloudRef->activeInHierarchy(); }, cloud->duration + 2.f));
}

// An ice missile homes in on an enemy planet, freezes its aim for slowTime under an overlay, and the
// overlay breaks when the time is up and goes back to its pool a second later.
TEST_F(MotionCatalogueTest, AnIceMissileFreezesAPlanetAndTheIceBreaks) {
    GameObject* enemy = EnemyPlanetAt({0.8f, 1.6f});
    auto* aim = enemy->GetComponent<EnemyAutoAim>();
    ASSERT_NE(aim, nullptr);
    Shooter* shooter = Mount("IceMissileShooter", {0.f, -1.f});
    ASSERT_NE(shooter, nullptr);
    auto* m = Fire<IceMissile>(shooter);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->target, nullptr);
    IceAnim* ice = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (auto* a : GameObject::FindObjectsOfType<IceAnim>()) ice = a;
            return ice != nullptr;
        },
        3.f));
    EXPECT_TRUE(aim->IsFrozen());
    EXPECT_EQ(ice->targetDestoryPlanet.get(), enemy->GetComponent<DestroyPlanet>());
    EXPECT_FLOAT_EQ(ice->transform()->localScale().x, 5.f);  // a small planet
    Play(m->slowTime - 0.3f);
    EXPECT_FALSE(ice->IsBreaking());
    Play(0.5f);
    EXPECT_TRUE(ice->IsBreaking());
    EXPECT_FALSE(aim->IsFrozen());
    Ref<GameObject> iceRef = ice->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return !iceRef->activeInHierarchy(); }, 1.5f));
}

// The three trail missiles drop segments while they fly; a player's segment destroys an enemy plane it
// touches and lives its own life after its missile is gone.
TEST_F(MotionCatalogueTest, TrailMissilesDropSegmentsThatOutliveThemAndDestroyPlanes) {
    struct Case {
        const char* fileName;
        float life;  // the segment's life in seconds
    };
    const Case cases[] = {
        {"TailMissileShooter", 1.2f}, {"TailFireMissileShooter", 5.5f}, {"TailIceMissileShooter", 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        Shooter* shooter = Mount(c.fileName, {-1.f, -1.f});
        ASSERT_NE(shooter, nullptr);
        shooter->Shoot(1.f);
        Missile* m = nullptr;
        for (Missile* x : GameObject::FindObjectsOfType<Missile>())
            if (x->IsFlying() && x->shooter.get() == shooter) m = x;
        ASSERT_NE(m, nullptr);
        Play(0.3f);
        std::vector<Tail*> dropped = GameObject::FindObjectsOfType<Tail>();
        ASSERT_GE(dropped.size(), 3u);
        Tail* oldest = dropped.front();
        EXPECT_EQ(oldest->shooter.get(), shooter);
        EXPECT_FALSE(oldest->isEnemy);
        // A plane parked on the trail dies on touching it.
        Vector3 at = oldest->transform()->position();
        Enemy* plane = EnemyPlaneAt({at.x, at.y});
        plane->SetSpeedToZero();
        Ref<GameObject> planeRef = plane->gameObject();
        Play(0.1f);
        EXPECT_FALSE(planeRef && planeRef->activeInHierarchy());
        // The missile ends; its segments live on and go back to their pool in their own time.
        m->OutOfScreenInit();
        Ref<GameObject> oldestRef = oldest->gameObject();
        Play(c.life - 0.6f);
        EXPECT_TRUE(oldestRef->activeInHierarchy());
        ASSERT_TRUE(PlayUntil([&] { return !oldestRef->activeInHierarchy(); }, 1.f));
        Play(c.life);
        EXPECT_EQ(ActiveCount<Tail>(), 0);
        Destroy(shooter->transform()->parent()->gameObject());
        Step();
    }
}

// At its last layer on a planet a fire trail scorches it (a fire overlay, layers eroded) and an ice trail
// freezes it under an ice overlay.
TEST_F(MotionCatalogueTest, TrailMissilesScorchOrFreezeThePlanetTheyFinishOn) {
    struct Case {
        const char* fileName;
        bool fire;
    };
    for (const Case& c : {Case{"TailFireMissileShooter", true}, Case{"TailIceMissileShooter", false}}) {
        SCOPED_TRACE(c.fileName);
        GameObject* enemy = EnemyPlanetAt({0.f, 1.4f});
        Destructible* ring = enemy->GetComponent<Planet>()->destructibles[0];
        auto* aim = enemy->GetComponent<EnemyAutoAim>();
        Shooter* shooter = Mount(c.fileName, {0.f, -1.f});
        ASSERT_NE(shooter, nullptr);
        shooter->Shoot(1.f);
        bool overlay = false;
        int solidBefore = Solid(*ring);
        ASSERT_TRUE(PlayUntil(
            [&] {
                overlay = c.fire ? ActiveCount<FireAnim>() > 0 : ActiveCount<IceAnim>() > 0;
                return overlay;
            },
            3.f));
        if (c.fire) {
            EXPECT_LT(Solid(*ring), solidBefore);
        } else {
            EXPECT_TRUE(aim->IsFrozen());
        }
        Destroy(enemy);
        Destroy(shooter->transform()->parent()->gameObject());
        Play(4.f);
    }
}

// An enemy's ice missile that finishes on the player's planet slows the turn gauge to half speed.
TEST_F(MotionCatalogueTest, AnEnemysIceMissileSlowsThePlayersTurnGauge) {
    Move* move = GameObject::FindObjectOfType<Move>(true);
    ASSERT_NE(move, nullptr);
    ASSERT_FALSE(move->slow);
    Shooter* turret = EnemyTurretAbovePlanet(Record("IceMissileShooter"));
    ASSERT_NE(turret, nullptr);
    auto* m = Fire<IceMissile>(turret);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->target, nullptr);  // the player's planet
    ASSERT_TRUE(PlayUntil([&] { return move->slow; }, 3.f));
    EXPECT_FLOAT_EQ(move->MoveTurnTime(), 0.5f);
}

}  // namespace
