// The firing patterns of the shooter variants on a stand-alone shooter: counts, fan angles, force factors,
// the bonus shot and when the power-up is cleared; the shot carrier's split and its recycled carrier.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/weapons/fixtures/WeaponFixture.h"
#include "weapons/shooters/FanShapedMissileShooter.h"
#include "weapons/shooters/MultiMissileShooter.h"
#include "weapons/shooters/MultipleMissileShooter.h"
#include "weapons/shooters/ShotMissileShooter.h"
#include "weapons/shooters/TweenMissileShooter.h"

namespace {

// Exercises how many missiles the shooter variants launch, in which directions and how hard. Make
// wires up a fresh variant, the test sets its pattern fields and calls Shoot, and Flying picks out
// that pool's missiles for comparison. Abilities are shared by the shooters of a test, so loops
// that vary the bonus clear them first. Headings can be read at once, but speeds need a physics
// step because launching applies a force. Patterns spread over time are followed with Advance or
// StepUntil.
class ShooterVariantsTest : public WeaponFixture {
  protected:
    // A variant with its muzzle 0.3 up, a gravity-free missile pool, and its pool made.
    template <class S>
    S* Make(std::shared_ptr<ShooterInfo> info, bool isEnemy = false,
            const std::string& missile = "VariantMissile") {
        GameObject* go = MakeObject("Variant");
        GameObject* muzzle = MakeObject("ShootPoint", go);
        muzzle->transform()->SetLocalPosition({0.f, 0.3f, 0.f});
        auto* s = go->AddComponent<S>();
        s->shootPoint = muzzle->transform();
        s->power = 500.f;
        // Must be set before Init, which makes the pool from this template.
        s->missilePref = MissileTemplate(missile);
        s->Setting(std::move(info), isEnemy);
        s->Init();
        s->initStage = true;
        return s;
    }
    // The missiles of `pool` in flight now, launch order not kept.
    static std::vector<Missile*> Flying(ObjectPool* pool) {
        // IsFlying alone is not enough: missiles of another shooter's pool have the same type and
        // must not be counted.
        std::vector<Missile*> out;
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying() && m->missilePool.get() == pool) out.push_back(m);
        return out;
    }
    static std::vector<float> Headings(const std::vector<Missile*>& ms) {
        // Ascending order lets a fan be compared from its negative edge to its positive one,
        // whatever order the search returned.
        std::vector<float> h;
        for (Missile* m : ms) h.push_back(m->transform()->rotation());
        std::sort(h.begin(), h.end());
        return h;
    }
};

TEST_F(ShooterVariantsTest, AFanIsSymmetricForOddAndEvenCountsAndTheBonusTakesThePositiveEdge) {
    struct Case {
        int missileNum;
        bool bonus;
        std::vector<float> angles;
    };
    // Angles are 10 apart and centred on 0, so n missiles reach out to 10 × (n - 1) / 2: 3 reach
    // 10, 4 reach 15 and 1 stays at 0. The bonus counts as one more missile, so 3 with it make the
    // same fan as 4 without.
    for (const Case& c : {Case{3, false, {-10.f, 0.f, 10.f}}, Case{3, true, {-15.f, -5.f, 5.f, 15.f}},
                          Case{4, false, {-15.f, -5.f, 5.f, 15.f}}, Case{1, false, {0.f}}}) {
        SCOPED_TRACE(testing::Message() << c.missileNum << (c.bonus ? " with bonus" : ""));
        abilities->held.clear();
        if (c.bonus) abilities->Hold(AbilityFileName::SecondMissileBonus, 50.f);
        auto* fan = Make<FanShapedMissileShooter>(Item(10.f, 1));
        fan->missileNum = c.missileNum;
        fan->intervalAngle = 10.f;
        fan->Shoot(1.f);
        std::vector<Missile*> shot = Flying(fan->missilePool.get());
        ASSERT_EQ(shot.size(), c.angles.size());
        std::vector<float> h = Headings(shot);
        for (size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], c.angles[i], 1e-3f);
        for (Missile* m : shot) {
            // The last expected angle is the largest, so this marks the positive edge; in a plain
            // fan even that missile must not carry the bonus mark.
            const bool edge = std::fabs(m->transform()->rotation() - c.angles.back()) < 1e-3f;
            EXPECT_EQ(m->isBonusMissile, c.bonus && edge);
            m->OutOfScreenInit();
        }
        fan->gameObject()->SetActive(false);
    }
}

TEST_F(ShooterVariantsTest, AVolleyStringsOutByForceAndItsBonusTakesTheNextIndex) {
    abilities->Hold(AbilityFileName::SecondMissileBonus, 50.f);
    auto* volley = Make<MultiMissileShooter>(Item(10.f, 1));
    volley->missileNum = 3;
    volley->SetPowerUpItem(true);
    volley->Shoot(1.f);
    std::vector<Missile*> shot = Flying(volley->missilePool.get());
    ASSERT_EQ(shot.size(), 4u);
    Step(0.02f);
    std::vector<float> speeds;
    for (Missile* m : shot) speeds.push_back(m->rigidbody2D->velocity.magnitude());
    // Launch k has force factor 1 - 0.05 × k, so in ascending order it sits at index 4 - k: 9.5
    // for k = 1 comes last and 8 for k = 4 comes first.
    std::sort(speeds.begin(), speeds.end());
    // 500 × 0.02 s = 10 units per second at factor 1; k = 1..4.
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(speeds[4 - k], 10.f * (1.f - 0.05f * k), 0.05f);
    int bonuses = 0;
    for (Missile* m : shot) {
        EXPECT_TRUE(m->getPowerUpItem);
        // The bonus is the fourth in line, hence 10 × 0.8 = 8, and the held 50 becomes a value of
        // 0.5.
        if (m->isBonusMissile) {
            ++bonuses;
            EXPECT_NEAR(m->rigidbody2D->velocity.magnitude(), 8.f, 0.05f);
            EXPECT_FLOAT_EQ(m->bonuseMissileValue, 0.5f);
        }
    }
    EXPECT_EQ(bonuses, 1);
    EXPECT_FALSE(volley->getPowerUpItem) << "cleared right after the volley";
}

TEST_F(ShooterVariantsTest, ABurstFiresItsBonusLastAndClearsThePowerUpAfterTheLastInterval) {
    struct Case {
        bool bonus;
        int missiles;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 4}}) {
        SCOPED_TRACE(c.bonus ? "bonus" : "plain");
        abilities->held.clear();
        if (c.bonus) abilities->Hold(AbilityFileName::SecondMissileBonus, 50.f);
        auto* burst = Make<MultipleMissileShooter>(Item(10.f, 1));
        burst->missileNum = 3;
        burst->shootIntervalTime = 0.1f;
        burst->SetPowerUpItem(true);
        burst->Shoot(1.f);
        int launched = static_cast<int>(Flying(burst->missilePool.get()).size());
        EXPECT_EQ(launched, 1);
        // The first missile leaves at once and the rest 0.1 s apart, so three are out at 0.2 s, or
        // four with the bonus at 0.3 s.
        for (int i = 1; i < c.missiles; ++i) {
            Advance(0.1f);
            EXPECT_EQ(Flying(burst->missilePool.get()).size(), static_cast<size_t>(i + 1));
        }
        EXPECT_TRUE(burst->getPowerUpItem) << "held until the last interval has passed";
        // Slightly more than one interval, to get past the wait that follows the last launch.
        Advance(0.12f);
        EXPECT_FALSE(burst->getPowerUpItem);
        int bonuses = 0;
        for (Missile* m : Flying(burst->missilePool.get())) {
            bonuses += m->isBonusMissile ? 1 : 0;
            m->OutOfScreenInit();
        }
        EXPECT_EQ(bonuses, c.bonus ? 1 : 0);
        burst->gameObject()->SetActive(false);
    }
}

TEST_F(ShooterVariantsTest, TwinMissilesFallOffInForceAndEnemiesGetNoBonus) {
    // Held once for both passes, so the enemy flag alone decides between 3 missiles and 2.
    abilities->Hold(AbilityFileName::SecondMissileBonus, 50.f);
    for (bool enemy : {false, true}) {
        SCOPED_TRACE(enemy ? "enemy" : "player");
        auto* twin = Make<TweenMissileShooter>(Item(10.f, 1), enemy, enemy ? "EnemyTwin" : "PlayerTwin");
        twin->Shoot(1.f);
        std::vector<Missile*> shot = Flying(twin->missilePool.get());
        ASSERT_EQ(shot.size(), enemy ? 2u : 3u);
        Step(0.02f);
        std::vector<float> speeds;
        for (Missile* m : shot) speeds.push_back(m->rigidbody2D->velocity.magnitude());
        // Descending order lines the enemy's two speeds up with 10 and 9; the 8 belongs to the
        // player's bonus.
        std::sort(speeds.begin(), speeds.end(), std::greater<>());
        const float expected[] = {10.f, 9.f, 8.f};
        for (size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 0.05f);
    }
}

TEST_F(ShooterVariantsTest, ACarrierSplitsIntoAFanThatIgnoresTheJoystickStrength) {
    auto* shot = Make<ShotMissileShooter>(Item(10.f, 0));
    shot->childMissileNum = 4;
    shot->intervalAngle = 10.f;
    shot->shotTime = 0.2f;
    // Half strength goes to the carrier. If the children took it over they would leave at about 5
    // units per second, not 10, and fail the last check.
    shot->Shoot(0.5f);
    // Carrier and children share one pool, so the same call finds the lone carrier now and the
    // four children once it has ended.
    std::vector<Missile*> carrier = Flying(shot->missilePool.get());
    ASSERT_EQ(carrier.size(), 1u);
    Ref<Missile> c = carrier.front();
    ASSERT_TRUE(StepUntil([&] { return !c->IsFlying(); }, 1.f));
    std::vector<Missile*> children = Flying(shot->missilePool.get());
    ASSERT_EQ(children.size(), 4u);
    std::vector<float> h = Headings(children);
    const float expected[] = {-15.f, -5.f, 5.f, 15.f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(h[i], expected[i], 1e-3f);
    Step(0.02f);
    for (Missile* m : children) EXPECT_GT(m->rigidbody2D->velocity.magnitude(), 9.f) << "full force";
}

TEST_F(ShooterVariantsTest, ACarrierThatEndedAndFliesAgainIsNotSplitByTheOldShot) {
    auto* shot = Make<ShotMissileShooter>(Item(10.f, 0));
    shot->childMissileNum = 3;
    shot->shotTime = 0.3f;
    shot->Shoot(1.f);
    Ref<Missile> carrier = Flying(shot->missilePool.get()).front();
    Step();
    // It hits something early and the same copy is launched again by another shooter of the pool.
    carrier->OutOfScreenInit();
    Missile* again = Launch(shot, {3.f, 0.f}, {0.f, 1.f});
    // The rest depends on the pool handing back the same copy; a different one would say nothing
    // about the old shot.
    ASSERT_EQ(again, carrier.get());
    // This runs past the old shot's 0.3 s mark. A late split would end the carrier and put 3
    // children in flight, while the count below stays at 1.
    Advance(0.5f);
    EXPECT_TRUE(carrier->IsFlying()) << "the old shot leaves the new flight alone";
    EXPECT_EQ(Flying(shot->missilePool.get()).size(), 1u);
}

}  // namespace
