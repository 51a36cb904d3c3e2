// The missiles abilities release and the splitting kinds: where side missiles and death novas leave and how
// fast, what they deal, that they never release more; when and into how many a splitting missile splits,
// along which directions, and where its copies come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/framework/MyExtension.h"
#include "tests/weapons/fixtures/ReleaseFixture.h"
#include "weapons/missiles/AbilityMissile.h"
#include "weapons/missiles/SplitMissile.h"

namespace {

// Exercises missiles that spring from other missiles: the sideways pair, the eight-ray burst and
// the kinds that break up after a delay. Tests prepare a template, launch a parent, then end it or
// let time pass, and gather the offspring with Flying to compare place, heading, speed and
// solidity. Release pushes are forces, so velocities are read after a physics step. No search
// order is relied on: angles are sorted and positions matched either way round.
constexpr float kStep = 0.02f;  // one physics step
// A force of 500 on mass 1 over one step.
constexpr float kReleaseSpeed = 500.f * kStep;

// The bound is strict and applies to x and y separately, so a gap of exactly eps already counts as
// different.
bool Near(Vector2 a, Vector2 b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps;
}

class ReleasedMissilesTest : public ReleaseFixture {
  protected:
    // The registry is handed addresses, so the templates are static: built on the first SetUp,
    // they stay valid for later tests. The base SetUp comes first because registry is used right
    // after it.
    void SetUp() override {
        ReleaseFixture::SetUp();
        static const Template side = Kind<SideMissile>("TestSide");
        static const Template nova = Kind<DeathNovaMissile>("TestNova");
        registry->sideMissilePref = &side;
        registry->deathNovaMissilePref = &nova;
    }
};

TEST_F(ReleasedMissilesTest, SideMissilesLeaveHalfTheBlastOutToEitherSideAndDealTheirShare) {
    struct Case {
        const char* name;
        float rotation;  // of the finishing missile, degrees
        float range;     // its explosion range
    };
    const Case cases[] = {
        {"nose up", 0.f, 0.5f}, {"turned a quarter", 90.f, 0.5f}, {"wide blast", 30.f, 1.2f}};
    registry->Pick(AbilityFileName::SideMissile, 30.f);
    SingleMissileShooter* shooter = MakeShooter(Item(40.f), false, {.range = 0.5f, .counting = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Launched at rest, so the speed measured later on the side missiles can come from the
        // release push alone.
        Missile* m = Launch(shooter, {1.f, 2.f}, {});
        // Set per missile, so one shooter serves all three cases. With the nose up, 0.5 puts the
        // pair at (1.25, 2) and (0.75, 2); the wide blast of 1.2 puts it 0.6 to either side.
        m->explosionRange = c.range;
        m->transform()->SetRotation(c.rotation);
        // Read before InitMissile ends the missile, so the expected places follow the heading it
        // had in flight.
        Vector2 right = m->transform()->right();
        m->InitMissile();
        std::vector<SideMissile*> sides = Flying<SideMissile>();
        ASSERT_EQ(sides.size(), 2u);
        std::vector<Vector2> at = {sides[0]->transform()->position(), sides[1]->transform()->position()};
        std::vector<Vector2> want = {Vector2{1.f, 2.f} + right * (c.range / 2.f),
                                     Vector2{1.f, 2.f} - right * (c.range / 2.f)};
        EXPECT_TRUE((Near(at[0], want[0]) && Near(at[1], want[1])) ||
                    (Near(at[0], want[1]) && Near(at[1], want[0])));
        // The push becomes velocity in this step: 500 × 0.02 = 10. The step also moves the pair,
        // but further out along their sides, so the direction from the release point still shows
        // which way they were pushed.
        Step(kStep);
        for (SideMissile* s : sides) {
            Vector2 out = (Vector2(s->transform()->position()) - Vector2{1.f, 2.f}).normalized();
            EXPECT_TRUE(Near(VelocityOf(s), out * kReleaseSpeed, 1e-2f)) << "pushed away along its side";
            EXPECT_FLOAT_EQ(s->GetSolidity(), 12.f) << "30% of the shooter's 40";
            EXPECT_EQ(s->shooter.get(), shooter);
        }
        // A side missile that finishes against anything releases no more.
        sides[0]->InitMissile();
        sides[1]->InitMissile();
        EXPECT_TRUE(Flying<SideMissile>().empty());
    }
}

TEST_F(ReleasedMissilesTest, SideMissilesNeedTheAbilityAndALaunchingShooter) {
    SingleMissileShooter* shooter = MakeShooter(Item(40.f), false, {.counting = false});
    Launch(shooter, {0.f, 0.f}, {})->InitMissile();
    EXPECT_TRUE(Flying<SideMissile>().empty()) << "not held: no pool, nothing released";
    registry->Pick(AbilityFileName::SideMissile, 30.f);
    // With the ability now held, clearing the shooter and calling the spawn by hand leaves the
    // missing shooter as the one reason for nothing to appear.
    Missile* orphan = Launch(shooter, {0.f, 0.f}, {});
    orphan->shooter = nullptr;
    registry->SpawnSideMissile(orphan->transform(), orphan);
    EXPECT_TRUE(Flying<SideMissile>().empty()) << "no shooter: nothing";
    Missile* enemy =
        Launch(MakeShooter(Item(40.f), true, {.counting = false}, "EnemyMissile"), {0.f, 0.f}, {});
    enemy->InitMissile();
    EXPECT_TRUE(Flying<SideMissile>().empty()) << "enemy missiles release none";
}

TEST_F(ReleasedMissilesTest, ADeathNovaBurstsIntoEightRaysFortyFiveDegreesApart) {
    registry->Pick(AbilityFileName::DeathNovaMissile, 50.f);
    SingleMissileShooter* shooter = MakeShooter(Item(40.f), false, {.counting = false});
    GameObject* target = MakeObject("Target");
    target->transform()->SetPosition({2.f, -1.f});
    // The burst starts at the target's transform, not at a missile, while the shooter supplies the
    // solidity: 50% of 40 is 20.
    Missile::SpawnDeathNovaMissile_Ability(target->transform(), shooter);
    std::vector<DeathNovaMissile*> novas = Flying<DeathNovaMissile>();
    ASSERT_EQ(novas.size(), 8u);
    for (DeathNovaMissile* n : novas) EXPECT_TRUE(Near(n->transform()->position(), {2.f, -1.f}));
    Step(kStep);
    std::vector<float> angles;
    for (DeathNovaMissile* n : novas) {
        EXPECT_NEAR(VelocityOf(n).magnitude(), kReleaseSpeed, 1e-2f);
        angles.push_back(std::round(Extension::MyExtension::GetAngle({0.f, 0.f}, VelocityOf(n))));
        EXPECT_FLOAT_EQ(n->GetSolidity(), 20.f) << "half of the shooter's 40";
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f}));
    // They release no side missiles, even while that ability is held too.
    registry->Pick(AbilityFileName::SideMissile, 30.f);
    // Ending the eight rays also clears the field for the last check, which would otherwise still
    // find them in flight.
    for (DeathNovaMissile* n : novas) n->InitMissile();
    EXPECT_TRUE(Flying<SideMissile>().empty());
    // Enemy shooters and a missing shooter release nothing.
    Missile::SpawnDeathNovaMissile_Ability(target->transform(), nullptr);
    Missile::SpawnDeathNovaMissile_Ability(
        target->transform(), MakeShooter(Item(40.f), true, {.counting = false}, "EnemyMissile"));
    EXPECT_TRUE(Flying<DeathNovaMissile>().empty());
}

// --- Splitting ---------------------------------------------------------------------------------------------

class SplitMissileTest : public ReleaseFixture {
  protected:
    static constexpr float kInterval = 0.3f;

    // Gives a player shooter a pool of tpl copies: the pool it came with is dropped and
    // MakeMissilePool fills the same reference. missilePref changes with it, so preference and
    // pool stay the same kind.
    Shooter* ShooterOf(const Template& tpl) {
        SingleMissileShooter* s = MakeShooter(Item(40.f), false, {.counting = false});
        s->missilePref = tpl;
        s->missilePool = nullptr;
        Shooter::MakeMissilePool(tpl, s->missilePool, 4);
        return s;
    }
};

TEST_F(SplitMissileTest, ASplitMissileDoublesEachIntervalAlongItsTwoPoints) {
    struct Case {
        int splitNum;
        std::vector<int> counts;  // missiles in flight after 0, 1, 2, 3 intervals
    };
    // The count doubles until the levels run out, so it settles at 2 to the power of splitNum:
    // with 2 levels it goes 1, 2, 4 and stays at 4.
    const Case cases[] = {{0, {1, 1, 1, 1}}, {1, {1, 2, 2, 2}}, {2, {1, 2, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("splitNum " + std::to_string(c.splitNum));
        // The builder captures this by value because the shooter keeps its own copy of the
        // template, which outlives this pass of the loop.
        int levels = c.splitNum;
        Template tpl =
            Kind<SplitMissile>("Split" + std::to_string(levels), [levels](GameObject& go, SplitMissile& m) {
                m.splitNum = levels;
                m.splitIntervalTime = kInterval;
                // The points are children with local rotations, so the two new directions turn
                // with the missile, 30 degrees to either side of its nose.
                GameObject* a = GameObject::Create("P1", go.transform());
                a->transform()->SetLocalRotation(30.f);
                GameObject* b = GameObject::Create("P2", go.transform());
                b->transform()->SetLocalRotation(-30.f);
                m.missilePoint_1 = a->transform();
                m.missilePoint_2 = b->transform();
            });
        Shooter* shooter = ShooterOf(tpl);
        auto* first = Launch<SplitMissile>(shooter, {0.f, 0.f}, {0.f, 2.f});
        // The builder does not set these marks; they go on the first missile alone, so the pair
        // can show which of them a split hands on.
        first->getPowerUpItem = true;
        first->isBonusMissile = true;
        first->bonuseMissileValue = 0.5f;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            EXPECT_EQ(static_cast<int>(Flying<SplitMissile>().size()), c.counts[i]) << "after " << i;
            if (i == 1 && c.splitNum > 0) {
                // The first pair: along the two points' up axes at the parent's speed, keeping the power-up
                // and the shooter but not the bonus.
                std::vector<float> angles;
                for (SplitMissile* m : Flying<SplitMissile>()) {
                    EXPECT_NEAR(VelocityOf(m).magnitude(), 2.f, 1e-3f);
                    angles.push_back(std::round(Extension::MyExtension::GetAngle({0.f, 0.f}, VelocityOf(m))));
                    EXPECT_TRUE(m->getPowerUpItem);
                    EXPECT_FALSE(m->isBonusMissile);
                    EXPECT_EQ(m->shooter.get(), shooter);
                    // One level fewer per split is what stops the doubling: a pair born from
                    // splitNum 1 carries 0 and flies on unsplit.
                    EXPECT_EQ(m->splitNum, c.splitNum - 1);
                }
                // GetAngle runs clockwise from up while rotation grows the other way, so the point
                // turned by 30 reads 330 and the one turned by -30 reads 30.
                std::sort(angles.begin(), angles.end());
                EXPECT_EQ(angles, (std::vector<float>{30.f, 330.f}));
            }
            Advance(kInterval, 0.01f);
        }
        for (SplitMissile* m : Flying<SplitMissile>()) m->InitMissile();
        // Every copy comes back with the template's levels, so the next shot splits fully.
        auto* again = Launch<SplitMissile>(shooter, {0.f, 0.f}, {0.f, 2.f});
        EXPECT_EQ(again->splitNum, c.splitNum);
        again->InitMissile();
    }
}

TEST_F(SplitMissileTest, AMissileThatHitsBeforeItsTimeNeverSplits) {
    Template tpl = Kind<SplitMissile>("EarlySplit", [](GameObject&, SplitMissile& m) {
        m.splitNum = 2;
        m.splitIntervalTime = kInterval;
    });
    Shooter* shooter = ShooterOf(tpl);
    static const Template side = Kind<SideMissile>("TestSide");
    registry->sideMissilePref = &side;
    registry->Pick(AbilityFileName::SideMissile, 30.f);
    Launch<SplitMissile>(shooter, {0.f, 0.f}, {0.f, 2.f})->InitMissile();
    EXPECT_EQ(Flying<SideMissile>().size(), 2u) << "it ends as any missile does";
    // 0.9 s covers both moments when a split would have come, 0.3 s and 0.6 s, so a timer that
    // outlived the missile would show here.
    Advance(3.f * kInterval, 0.01f);
    EXPECT_TRUE(Flying<SplitMissile>().empty());
}

TEST_F(SplitMissileTest, ACircleSplitMissileBurstsIntoARingFromItsOwnPool) {
    Template tpl = Kind<CircleSplitMissile>("Ring", [](GameObject&, CircleSplitMissile& m) {
        m.splitNum = 1;
        m.childNum = 7;
        m.startSplitTime = kInterval;
        m.power = 100.f;
    });
    Shooter* shooter = ShooterOf(tpl);
    // The missile's own pool, not the shooter's: the burst must not depend on the shooter's pool.
    Ref<ObjectPool> own;
    Shooter::MakeMissilePool(Kind<CircleSplitMissile>("RingOwn",
                                                      [](GameObject&, CircleSplitMissile& m) {
                                                          m.splitNum = 1;
                                                          m.childNum = 7;
                                                          m.startSplitTime = kInterval;
                                                          m.power = 100.f;
                                                      }),
                             own, 2);
    // Taken from the pool by hand, since this pool belongs to no shooter. Shooter and pool are
    // filled in before SetActive, so the missile has both when it becomes active.
    GameObject* go = own->Pop();
    auto* parent = go->GetComponent<CircleSplitMissile>();
    parent->shooter = shooter;
    parent->missilePool = own;
    go->SetActive(true);
    parent->rigidbody2D->velocity = {0.f, 1.f};
    Advance(kInterval + 0.005f, 0.01f);
    shooter->missilePool = nullptr;  // the shooter's pool is gone: later bursts still work
    std::vector<CircleSplitMissile*> ring = Flying<CircleSplitMissile>();
    ASSERT_EQ(ring.size(), 7u);
    EXPECT_EQ(shooter->missilePool, nullptr);
    // Seven in use and not eight: the ring was drawn from this pool and the parent has gone back
    // to it. The pool was made with 2, so it had to grow.
    EXPECT_EQ(own->UsingPoolCnt(), 7);
    Step(kStep);
    std::vector<float> angles;
    for (CircleSplitMissile* m : ring) {
        EXPECT_EQ(m->splitNum, 0);
        // The ring keeps the parent's (0, 1), which is taken off here; what remains is the push,
        // 100 × 0.02 = 2 units per second.
        Vector2 push = VelocityOf(m) - Vector2{0.f, 1.f};
        EXPECT_NEAR(push.magnitude(), 100.f * kStep, 1e-2f) << "the parent's velocity plus the push";
        angles.push_back(std::round(Extension::MyExtension::GetAngle({0.f, 0.f}, push)));
    }
    // Turned counter-clockwise the rays stand at 0, 51, 102 and so on up to 306. Read clockwise
    // these become 0, 309, 258 and so on down to 54, so the cut-off fraction leaves one wider gap
    // of 54.
    std::sort(angles.begin(), angles.end());
    // Counter-clockwise steps of 360 / 7 = 51 whole degrees, measured here clockwise from up.
    EXPECT_EQ(angles, (std::vector<float>{0.f, 54.f, 105.f, 156.f, 207.f, 258.f, 309.f}));
    Advance(2.f * kInterval, 0.01f);
    EXPECT_EQ(Flying<CircleSplitMissile>().size(), 7u) << "the last level does not burst again";
}

TEST_F(SplitMissileTest, AChildMissileLeavesSilentlyAfterItsLifetime) {
    Template tpl = Kind<ChildMissile>("Child", [](GameObject&, ChildMissile& m) { m.alliveTime = 0.5f; });
    Shooter* shooter = ShooterOf(tpl);
    Launch<ChildMissile>(shooter, {0.f, 0.f}, {0.f, 1.f});
    // The two checks stand on either side of the 0.5 s life, at 0.45 s and 0.55 s.
    Advance(0.45f, 0.01f);
    EXPECT_EQ(Flying<ChildMissile>().size(), 1u);
    Advance(0.1f, 0.01f);
    EXPECT_TRUE(Flying<ChildMissile>().empty());
    EXPECT_EQ(shooter->missilePool->UsingPoolCnt(), 0) << "back in its pool";
}

}  // namespace
