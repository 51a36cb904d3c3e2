// The edge cases of the installed weapons that break play when they go wrong, on the real "Main": two
// opposing delayed explosives in each other's range, a pooled turret or laser after a slow field, a plane
// killed inside a black hole, which missiles set a mine off, a chain of mines, a mine that goes with its
// planet.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "tests/content/weapons/InstalledFixture.h"
#include "weapons/effects/BlackHole.h"
#include "weapons/installations/DelayExplosionMissile.h"
#include "weapons/installations/InstallationAutoAimMissile.h"
#include "weapons/installations/InstallationRotateLaserMissile.h"
#include "weapons/installations/MineMissile.h"
#include "weapons/installations/MustKillMissile.h"
#include "weapons/missiles/DrillBombMissile.h"
#include "weapons/shooters/DrillMissileShooter.h"

namespace {

// Each test gets a launcher from Mounted, pops missiles out of its pool with the fixture's Launch
// at chosen places, lets play run and then checks object state, pool counts and endings. Launch
// does not go through Shoot, so the test itself decides position, velocity, angle and owner.
// InitMissile serves as the direct way to end a missile, which lets a test choose the moment and
// check the result without waiting. CountEndings fills the endings map through each missile's
// DieEvent, so a missile has to be subscribed before it can end.
class InstalledEdgeCaseTest : public InstalledFixture {
  protected:
    // A null mount is only recorded here, because a fatal gtest assertion cannot be used in a
    // function that returns a value. Callers that go on to use the shooter stop on null with their
    // own ASSERT.
    Shooter* Mounted(const char* file, int number, const char* fileName, bool isEnemy = false) {
        Shooter* s = Mount(Item(file, number, fileName), 0.f, isEnemy);
        EXPECT_NE(s, nullptr) << fileName;
        return s;
    }
    // How many times each missile left play, by object name.
    std::map<std::string, int> endings;
    void CountEndings(Missile* m) {
        // The name is read when the event fires, not at subscription, so a missile must keep its
        // test name until it ends.
        m->DieEvent.Add([this](Missile* d) { ++endings[d->name()]; });
    }
};

TEST_F(InstalledEdgeCaseTest, TwoOpposingDelayedExplosivesInEachOthersRangeEachEndOnce) {
    struct Case {
        const char* fileName;
        int number;
        const char* file;
    };
    for (const Case& c : {Case{"DelayExplosionMissileShooter", 2, "Shooter_SideBottom"},
                          Case{"InstallationDelayExplosionMissileShooter", 3, "Shooter_Bottom"}}) {
        SCOPED_TRACE(c.fileName);
        // The names A and B come back in the second case; without the clear its counts would start
        // at 1 and end at 2.
        endings.clear();
        Shooter* mine = Mounted(c.file, c.number, c.fileName);
        Shooter* theirs = Mounted(c.file, c.number, c.fileName, true);
        ASSERT_TRUE(mine && theirs);
        Missile* a = Launch(mine, {-0.25f, 1.f, 0.f}, {});
        Missile* b = Launch(theirs, {0.25f, 1.f, 0.f}, {});
        // Endings are keyed by name, so the two missiles need different ones to be counted apart.
        a->gameObject()->name = "A";
        b->gameObject()->name = "B";
        CountEndings(a);
        CountEndings(b);
        Play(3.f);
        // A missile that never ended reads as 0 here, and one set off again by the other's blast
        // would read 2.
        EXPECT_EQ(endings["A"], 1);
        EXPECT_EQ(endings["B"], 1);
        EXPECT_EQ(mine->missilePool->UsingPoolCnt(), 0);
        EXPECT_EQ(theirs->missilePool->UsingPoolCnt(), 0);
    }
}

TEST_F(InstalledEdgeCaseTest, APooledTurretOrLaserTurnsAtItsTemplateRateAfterASlowFieldOrABlackHole) {
    Shooter* turret = Mounted("Shooter_Bottom", 3, "InstallationAutoAimMissileShooter");
    Shooter* laser = Mounted("Shooter_Bottom", 3, "InstallationRotateLaserMissileShooter");
    ASSERT_TRUE(turret && laser);
    // The ratio 0 matters as much as 0.4: a rate multiplied by 0 cannot be recovered by dividing,
    // so it has to come back from a kept value.
    for (float ratio : {0.4f, 0.f}) {
        SCOPED_TRACE(ratio);
        auto* t = Launch<InstallationAutoAimMissile>(turret, {-1.f, 1.f, 0.f}, {});
        auto* l = Launch<InstallationRotateLaserMissile>(laser, {1.f, 1.f, 0.f}, {});
        ASSERT_TRUE(t && l);
        // Copied before the slowing, because t2 and l2 below are expected to be these same
        // objects.
        const float turretRate = t->rotateSpeed, laserRate = l->rotateSpeed;
        Play(0.8f);
        t->SetSpeed(ratio);
        l->SetSpeed(ratio);
        EXPECT_EQ(l->rigidbody2D->angularVelocity, laserRate * ratio) << "this deployment is slowed";
        // Both end while still slowed, so any slowed rate left on them would go back to the pool.
        t->InitMissile();
        l->InitMissile();
        auto* t2 = Launch<InstallationAutoAimMissile>(turret, {-1.f, 1.f, 0.f}, {});
        auto* l2 = Launch<InstallationRotateLaserMissile>(laser, {1.f, 1.f, 0.f}, {});
        // On a different object the rate checks below would prove nothing about reuse.
        EXPECT_EQ(t2, t) << "the same pooled object";
        EXPECT_EQ(t2->rotateSpeed, turretRate);
        EXPECT_EQ(l2->rotateSpeed, laserRate);
        // The laser's body must also spin at the full rate in play, not just hold the right number
        // in its field.
        Play(0.8f);
        EXPECT_EQ(l2->rigidbody2D->angularVelocity, laserRate);
        t2->InitMissile();
        l2->InitMissile();
    }
}

TEST_F(InstalledEdgeCaseTest,
       APlaneKilledInsideABlackHoleIsForgottenAndTheOthersAreStillDestroyedAtTheClose) {
    Shooter* deployer = Mounted("Shooter_Bottom", 3, "InstallationBlackHoleMissileShooter");
    ASSERT_NE(deployer, nullptr);
    Missile* m = Launch(deployer, {0.f, 1.f, 0.f}, {});
    m->InitMissile();  // it opens its hole where it is
    std::vector<BlackHole*> holes = GameObject::FindObjectsOfType<BlackHole>();
    ASSERT_EQ(holes.size(), 1u);
    BlackHole* hole = holes.front();
    Enemy* killed = PlaneAt({0.5f, 1.f, 0.f});
    Enemy* held = PlaneAt({-0.5f, 1.f, 0.f});
    int killedDeaths = 0;
    killed->DieEvent = [&killedDeaths] { ++killedDeaths; };
    Play(0.3f);
    ASSERT_EQ(hole->enemies.size(), 2u);

    killed->Hit();  // another weapon's kill, mid-pull
    EXPECT_EQ(killedDeaths, 1) << "its own death handler still runs";
    // The dead plane must leave the list at once, within Hit, since no play runs in between.
    EXPECT_EQ(hole->enemies.size(), 1u);
    // Its pool hands it out again far away: the hole must not reach it.
    killed->gameObject()->SetActive(true);
    // With the flag cleared, the plane's survival at the close cannot be put down to its earlier
    // hit.
    killed->isHit = false;
    killed->transform()->SetPosition({-2.f, -0.5f, 0.f});
    ASSERT_TRUE(PlayUntil([hole] { return !hole->gameObject()->activeSelf(); }, 5.f));
    EXPECT_FALSE(held->gameObject()->activeSelf()) << "held at the close: destroyed";
    EXPECT_TRUE(killed->gameObject()->activeSelf()) << "forgotten when it died";
    // Still 1: a second death would mean the hole had struck the reused plane.
    EXPECT_EQ(killedDeaths, 1);
}

TEST_F(InstalledEdgeCaseTest, WhichMissilesSetAnInstalledMineOff) {
    struct Case {
        const char* name;
        const char* file;
        int number;
        const char* fileName;
        bool enemy;
        bool goesOff;
    };
    // The side alone does not decide: an own single missile sets the mine off, while an own
    // must-kill missile does not.
    const std::vector<Case> cases{
        {"an own single missile", "Shooter_Main", 0, "SingleMissileShooter", false, true},
        {"an enemy missile", "Shooter_Main", 0, "SingleMissileShooter", true, true},
        {"an own must-kill missile", "Shooter_SideBottom", 2, "MustKillMissileShooter", false, false},
        {"an own delayed charge", "Shooter_Bottom", 3, "InstallationDelayExplosionMissileShooter", false,
         false},
    };
    Shooter* layer = Mounted("Shooter_Bottom", 3, "MineMissileShooter");
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Planet* planet = PlanetAt({0.f, 1.5f, 0.f});
        // The planet's centre is 0.8 above the launch point, about 0.13 s away at speed 6, so the
        // 1 s limit below leaves ample room.
        auto* mine = Launch<MineMissile>(layer, {0.f, 0.7f, 0.f}, {0.f, 6.f});
        ASSERT_TRUE(PlayUntil([mine] { return mine->isInstallation; }, 1.f));
        Shooter* other = Mounted(c.file, c.number, c.fileName, c.enemy);
        // The touch alone, away from the planet: a blast of the touching missile in the piece would set
        // an own mine off by the chain rule whatever the touch does.
        Missile* touching = Launch(other, {-2.f, -0.5f, 0.f}, {});
        mine->MissileCollision(touching);
        EXPECT_EQ(!mine->IsFlying(), c.goesOff);
        // The touch may already have ended either missile, so only those still flying are ended
        // here.
        if (touching->IsFlying()) touching->InitMissile();
        if (mine->IsFlying()) mine->InitMissile();
        Destroy(planet->gameObject());
        Destroy(other->transform()->parent()->gameObject());
        // Lets the removals take effect before the next case puts a planet in the same place.
        Play(0.1f);
    }
}

TEST_F(InstalledEdgeCaseTest, AChainOfThreeInstalledMinesEndsEachMineOnce) {
    Shooter* layer = Mounted("Shooter_Bottom", 3, "MineMissileShooter");
    ASSERT_NE(layer, nullptr);
    Planet* planet = PlanetAt({0.f, 2.f, 0.f}, "Big_Default");
    ASSERT_NE(planet, nullptr);
    std::vector<MineMissile*> mines;
    for (float x : {-0.45f, 0.f, 0.45f}) {
        auto* mine = Launch<MineMissile>(layer, {x, 0.2f, 0.f}, {0.f, 6.f});
        mine->gameObject()->name = "Mine" + std::to_string(mines.size());
        CountEndings(mine);
        mines.push_back(mine);
    }
    // All three must be installed first, or the chain would be tested on mines still in flight.
    ASSERT_TRUE(PlayUntil(
        [&] { return mines[0]->isInstallation && mines[1]->isInstallation && mines[2]->isInstallation; },
        2.f));
    // No play follows before the checks, so the whole chain has to run inside this one call.
    mines[0]->InitMissile();
    for (size_t i = 0; i < mines.size(); ++i) {
        EXPECT_FALSE(mines[i]->IsFlying()) << i;
        EXPECT_EQ(endings["Mine" + std::to_string(i)], 1) << i;
    }
    EXPECT_EQ(layer->missilePool->UsingPoolCnt(), 0);
}

TEST_F(InstalledEdgeCaseTest, AMineThatGoesWithItsPlanetEndsItsSubscriptionsAndIsNeverHandedOutAgain) {
    Shooter* layer = Mounted("Shooter_Bottom", 3, "MineMissileShooter");
    ASSERT_NE(layer, nullptr);
    Planet* planet = PlanetAt({0.f, 1.5f, 0.f});
    auto* mine = Launch<MineMissile>(layer, {0.f, 0.7f, 0.f}, {0.f, 6.f});
    // The Ref turns false once the object is destroyed; the raw mine pointer must not be used
    // after that.
    Ref<GameObject> mineObject = mine->gameObject();
    ASSERT_TRUE(PlayUntil([mine] { return mine->isInstallation; }, 1.f));
    Destroy(planet->gameObject());
    Play(0.1f);
    EXPECT_FALSE(mineObject);
    EndPlay();  // the stage's end reaches no mine that is gone
    GameObject* next = layer->missilePool->Pop();
    ASSERT_NE(next, nullptr);
    // The pool must supply a live object in place of the one destroyed with the planet.
    EXPECT_NE(Ref<GameObject>(next), mineObject);
}

TEST_F(InstalledEdgeCaseTest, ADrillBombBurstsInAnEvenRingFromItsHeadingOnlyWhenItsOwnLauncherFiredIt) {
    Shooter* launcher = Mounted("Shooter_Main", 0, "DrillBombMissileShooter");
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(dynamic_cast<DrillMultiPoolMissileShooter*>(launcher), nullptr);
    ObjectPool* children = ChildPool(launcher);
    auto* bomb = Launch<DrillBombMissile>(launcher, {0.f, 1.f, 0.f}, {}, 30.f);
    ASSERT_NE(bomb, nullptr);
    bomb->childMissileNum = 4;
    bomb->Bomb();
    Step();  // one physics step: each child takes its push
    std::vector<float> headings;
    for (Missile* m : GameObject::FindObjectsOfType<Missile>())
        if (m->IsFlying() && m->missilePool.get() == children) {
            // Headings are degrees counterclockwise from up, less the bomb's own 30. A velocity of
            // (-0.5, 0.866) gives atan2(0.5, 0.866), which is 30 degrees, so that child counts as
            // 0.
            Vector2 v = m->rigidbody2D->velocity;
            headings.push_back(std::remainder(std::atan2(-v.x, v.y) * 57.29578f - 30.f, 360.f));
        }
    // The search returns children in no promised order, so they are sorted to pair with the
    // ascending expected angles.
    std::sort(headings.begin(), headings.end());
    ASSERT_EQ(headings.size(), 4u);
    const float expected[] = {-90.f, 0.f, 90.f, 180.f};
    for (size_t i = 0; i < 4; ++i) {
        // The difference is wrapped too, so 179 against 180 is off by 1, and so is -179.
        float off = std::abs(std::remainder(headings[i] - expected[i], 360.f));
        EXPECT_LT(off, 2.f) << i;  // gravity bends the step's velocity a little
    }
    bomb->InitMissile();

    // Fired by any other shooter, the bomb releases nothing.
    const int before = children->UsingPoolCnt();
    auto* stray = Launch<DrillBombMissile>(launcher, {0.f, 1.f, 0.f}, {});
    // Launch has already named the launcher as owner; only that field is replaced, so the owner is
    // what differs from the first bomb.
    stray->shooter = Mounted("Shooter_Main", 0, "SingleMissileShooter");
    stray->Bomb();
    // Compared with the earlier count and not with 0, because children of the first burst may
    // still be in use.
    EXPECT_EQ(children->UsingPoolCnt(), before);
}

}  // namespace
