// The missile side of the damage model: the penetration table, the solidity with every factor, the
// abilities of a launch, the endings and the flight rules.
#include "weapons/base/Missile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "tests/weapons/fixtures/WeaponFixture.h"

namespace {

// Checks missiles by comparing exact numbers: how deep a hit pierces, what solidity it carries,
// how a flight ends and which way the missile points. The penetration tests pass plain values to a
// static function and need no scene. The tests on this fixture build a shooter, launch from its
// pool, then change shared state such as held abilities, plants, the stage or stored preferences
// and look at the missile again. Order matters there, because some values are fixed at launch
// while solidity is worked out at each read.
class MissileTest : public WeaponFixture {};

// --- Penetration table
// ---------------------------------------------------------------------------------------

TEST(PenetrationTable, HasItsFifteenRowsInOrder) {
    using enum PlanetSize;
    // Each row reads min, max, pierce count, size. A max of -1 leaves the row open at the top, so
    // a Small ratio of 1000 still lands in the row that starts at 9. Within one size, each row
    // starts where the previous one ends, which leaves no gap between them.
    const MinMax rows[] = {{2, 5, 1, Small},         {5, 9, 2, Small},         {9, -1, 3, Small},
                           {0.7f, 2, 1, Middle},     {2, 5, 2, Middle},        {5, 9, 3, Middle},
                           {9, -1, 4, Middle},       {0.3f, 0.6f, 1, Big},     {0.6f, 1, 2, Big},
                           {1, 1.8f, 3, Big},        {1.8f, -1, 4, Big},       {0.1f, 0.2f, 1, Biggest},
                           {0.2f, 0.6f, 2, Biggest}, {0.6f, 1.1f, 3, Biggest}, {1.1f, -1, 4, Biggest}};
    auto table = PenetrationTable();
    // This has to stop the test on a mismatch, because the loop below indexes the expected rows by
    // the table's size and a longer table would read past their end.
    ASSERT_EQ(table.size(), 15u);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(table[i].min, rows[i].min);
        EXPECT_EQ(table[i].max, rows[i].max);
        EXPECT_EQ(table[i].penetrateNum, rows[i].penetrateNum);
        EXPECT_EQ(table[i].planetSize, rows[i].planetSize);
    }
}

TEST(PenetrationTable, LowerBoundsAreInclusiveUpperBoundsExclusive) {
    using enum PlanetSize;
    // The ratio is the missile's solidity divided by the piece's. The loop passes 1 as the piece's
    // solidity, so the first argument is the ratio itself.
    struct Case {
        PlanetSize size;
        float ratio;
        int pierce;
    };
    // Values sit on a bound and just under it: for Small, 4.99 is still in the row from 2 to 5 and
    // pierces 1, while exactly 5 moves to the next row and pierces 2. A ratio under a size's
    // lowest row gives 0 here because 0 is the third argument.
    const Case cases[] = {
        {Small, 1.99f, 0},  {Small, 2.f, 1},    {Small, 4.99f, 1},  {Small, 5.f, 2},    {Small, 8.99f, 2},
        {Small, 9.f, 3},    {Small, 1000.f, 3}, {Middle, 0.69f, 0}, {Middle, 0.7f, 1},  {Middle, 1.99f, 1},
        {Middle, 2.f, 2},   {Middle, 5.f, 3},   {Middle, 9.f, 4},   {Big, 0.29f, 0},    {Big, 0.3f, 1},
        {Big, 0.6f, 2},     {Big, 0.99f, 2},    {Big, 1.f, 3},      {Big, 1.8f, 4},     {Biggest, 0.09f, 0},
        {Biggest, 0.1f, 1}, {Biggest, 0.2f, 2}, {Biggest, 0.6f, 3}, {Biggest, 1.1f, 4}, {Biggest, 50.f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.size) << " at " << c.ratio);
        EXPECT_EQ(Missile::CaculatePenetrateNum(c.ratio, 1.f, 0, c.size, PenetrationTable()), c.pierce);
    }
    // The worked case: solidity 10 against a middle piece of 4 pierces 2.
    EXPECT_EQ(Missile::CaculatePenetrateNum(10.f, 4.f, 0, Middle, PenetrationTable()), 2);
}

// Covers ratios that have no ordinary quotient. A positive solidity against a piece of zero or
// less counts as overwhelming and takes the top row of that size: 3 for Small, 4 for Middle.
TEST(PenetrationTable, DegenerateSolidityNeverDividesByZero) {
    using enum PlanetSize;
    auto table = PenetrationTable();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Missile::CaculatePenetrateNum(10.f, 0.f, 0, Small, table), 3);    // a piece of 0: the top row
    EXPECT_EQ(Missile::CaculatePenetrateNum(10.f, -2.f, 0, Middle, table), 4);  // bad data likewise
    EXPECT_EQ(Missile::CaculatePenetrateNum(0.f, 0.f, 7, Big, table), 7);       // 0 / 0 is 0: below every row
    // NaN fails every ordered comparison, so it belongs to no row; the expected answer is the
    // third argument, the same as for a ratio beneath the lowest row.
    EXPECT_EQ(Missile::CaculatePenetrateNum(nan, 1.f, 7, Big, table), 7);
    // The third argument is not a general fallback: with no row for the size the result is 0,
    // although 5 was passed in.
    EXPECT_EQ(Missile::CaculatePenetrateNum(10.f, 1.f, 5, Small, {}), 0);  // no row of that size
}

// --- Solidity
// ------------------------------------------------------------------------------------------------

TEST_F(MissileTest, APlayerMissileTakesEveryFactorInOrder) {
    SingleMissileShooter* side = MakeShooter(Item(10.f, 1));
    // The launch comes before any bonus is set up, so the later expectations hold only if
    // GetSolidity reads the current bonuses at each call instead of a total stored at launch.
    Missile* m = Launch(side, {0.f, 0.f}, {});
    struct Case {
        const char* name;
        std::function<void()> setUp;
        float expected;
    };
    // The cases build on each other. Plant percentages are summed before they apply: 20 and 10
    // make 10 × 1.3 = 13, where compounding would give 13.2. The rest multiply: 13 × 1.2 = 15.6, ×
    // 3 = 46.8, × 1.5 = 70.2, × 0.5 = 35.1, × 3 = 105.3. A stat of -1 means the plant does not
    // have it.
    const Case cases[] = {
        {"the item's solidity", [] {}, 10.f},
        {"a plant of the side type", [&] { Plant(PlantType::Second, 20.f, -1.f); }, 12.f},
        {"a plant of another type adds nothing", [&] { Plant(PlantType::First, 50.f, -1.f); }, 12.f},
        {"a plant without the stat adds nothing", [&] { Plant(PlantType::All, -1.f, -1.f); }, 12.f},
        {"plants for every shooter add up", [&] { Plant(PlantType::All, 10.f, -1.f); }, 13.f},
        {"IncreaseSolidity", [&] { abilities->Hold(AbilityFileName::IncreaseSolidity, 10.f, 5.f, 2); },
         15.6f},
        {"the power-up passive", [&] { passives->powerUpPassiveTurnNum = 1; }, 46.8f},
        {"critical", [&] { m->isCritical = true; }, 70.2f},
        {"a bonus shot of half",
         [&] {
             m->isBonusMissile = true;
             m->bonuseMissileValue = 0.5f;
         },
         35.1f},
        {"the power-up item", [&] { m->getPowerUpItem = true; }, 105.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing undoes a setup, so moving, adding or dropping a case changes the expected value
        // of those after it.
        c.setUp();
        EXPECT_NEAR(m->GetSolidity(), c.expected, 1e-3f);
    }
}

TEST_F(MissileTest, AnEnemyMissileDealsTheStagesValueAndNoneOfThePlayersFactors) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    stage->initEnemyMissileSolidity = 10.f;
    stage->increaseEnemyMissileSolidity = 0.5f;
    stage->currentStageNum = 2;
    auto* endless = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    auto* preview = MakeWith<PreviewMgr>("PreviewMgr");
    // The preference outlives a single object, so it is set explicitly; a running tutorial would
    // replace the stage's value with its own.
    SecurePrefs::Default().SetBool("IsTutorialFirst", false);
    SingleMissileShooter* turret = MakeShooter(Item(99.f), true);
    turret->infinityModePower = 7;
    Missile* m = Launch(turret, {0.f, 0.f}, {});
    // These four bonuses would each raise a player's missile. With them on and an item of 99, a
    // result of exactly 20 shows that none leaks into the enemy's value.
    m->isCritical = true;
    m->getPowerUpItem = true;
    passives->powerUpPassiveTurnNum = 1;
    abilities->Hold(AbilityFileName::IncreaseSolidity, 100.f);
    EXPECT_FLOAT_EQ(m->GetSolidity(), 20.f);  // 10 + 10 × 0.5 × 2
    endless->isInfinityMode = true;
    EXPECT_FLOAT_EQ(m->GetSolidity(), 7.f);
    // Endless mode is still on here, so the drop from 7 to 1 shows that the preview takes
    // precedence over it.
    preview->isPreview = true;
    EXPECT_FLOAT_EQ(m->GetSolidity(), 1.f);
    // Both modes are switched off first, so that the next value of 1 can come from the tutorial
    // alone.
    preview->isPreview = false;
    endless->isInfinityMode = false;
    SecurePrefs::Default().SetBool("IsTutorialFirst", true);
    EXPECT_FLOAT_EQ(m->GetSolidity(), 1.f);
    // GetSolidity is not a pure read: the flag was set by hand above and has been cleared by now.
    // The checks below see the same call path raise it for the deadly shot and clear it again.
    EXPECT_FALSE(m->isCritical);

    // The tutorial's deadly shot: the panel has opened, a planet is down and two relay planets are left.
    auto* relay = MakeWith<RelayGroup_UI>("Relay");
    for (int i = 0; i < 2; ++i) {
        auto* item = MakeWith<RelayItem_UI>("Item", relay->gameObject());
        item->isInit = true;
        relay->relayItems.push_back(item);
    }
    auto* tutorial = MakeWith<Tutorial>("Tutorial");
    tutorial->relay = relay;
    tutorial->isCriticalStart = true;
    stage->totalKiilNum = 1;
    EXPECT_FLOAT_EQ(m->GetSolidity(), 99999.f);
    EXPECT_TRUE(m->isCritical);
    // Taking away just the kill count ends the deadly shot, on the same missile and with no new
    // launch, so the conditions are weighed at each call.
    stage->totalKiilNum = 0;
    EXPECT_FLOAT_EQ(m->GetSolidity(), 1.f);
    EXPECT_FALSE(m->isCritical);
}

TEST_F(MissileTest, AMissileKeepsItsShootersDamageAfterTheShooterIsGone) {
    SingleMissileShooter* s = MakeShooter(Item(12.f));
    Missile* m = Launch(s, {0.f, 0.f}, {});
    // The missile must carry its own record of damage and side. Once the shooter is gone its
    // reference reads as empty, yet both the solidity of 12 and the tag of its targets still have
    // to be answered.
    Destroy(s->gameObject());
    Step();
    EXPECT_FALSE(m->shooter);
    EXPECT_FLOAT_EQ(m->GetSolidity(), 12.f);
    EXPECT_STREQ(m->DestructibleTargetTagName(), "EnemyDestructible");
}

TEST_F(MissileTest, TheLaunchAppliesSizeCriticalAndPiercingAbilities) {
    // Abilities must be held before the launch, since size, critical and piercing are applied to
    // the missile at that moment. A size bonus of 50 scales both the blast range and the transform
    // by 1.5, so 0.25 becomes 0.375.
    abilities->Hold(AbilityFileName::IncreaseMissileSize, 50.f);
    abilities->Hold(AbilityFileName::Critical, 100.f);
    abilities->Hold(AbilityFileName::PenetratingShot, 0.f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Missile* m = Launch(s, {0.f, 0.f}, {});
    EXPECT_FLOAT_EQ(m->GetExplosionRange(), 0.25f * 1.5f);
    EXPECT_FLOAT_EQ(m->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(m->isCritical);
    // Piercing shows up as this flag being off; the enemy missile below, which gets no ability,
    // keeps it on.
    EXPECT_FALSE(m->isMissileCollision);

    // An enemy's missile gets none of them; a pooled copy starts again from the template's size.
    SingleMissileShooter* turret = MakeShooter(Item(10.f), true);
    Missile* e = Launch(turret, {1.f, 0.f}, {});
    EXPECT_FLOAT_EQ(e->GetExplosionRange(), 0.25f);
    EXPECT_FALSE(e->isCritical);
    EXPECT_TRUE(e->isMissileCollision);
    abilities->held.clear();
    // Ending the missile returns it to the pool with its enlarged scale and critical flag behind
    // it, so the next launch has to reset both.
    m->InitMissile();
    Missile* again = Launch(s, {0.f, 0.f}, {});
    // Getting the same object back is what gives the next two checks their meaning; a fresh copy
    // would pass them without any reset.
    EXPECT_EQ(again, m);
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1.f);
    EXPECT_FALSE(again->isCritical);
}

// --- Endings
// -------------------------------------------------------------------------------------------------

TEST_F(MissileTest, AMissileFinishesOnceEvenWhenAskedAgain) {
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Missile* m = Launch(s, {0.f, 0.f}, {});
    int dies = 0;
    // The listener ends the missile again while its ending is still running. Without a guard that
    // is in place before listeners are called, this would recurse or count a second death.
    m->DieEvent.Add([&](Missile* who) {
        EXPECT_EQ(who, m);
        ++dies;
        who->InitMissile();  // a blast that ends it again from inside its own ending
    });
    const int freeBefore = s->missilePool->RemainPoolCnt();
    // Set by hand so that the later check sees a real reset and not a value that was false from
    // the start.
    m->isCollision = true;
    m->InitMissile();
    m->PushMissile();
    m->OutOfScreenInit();
    EXPECT_EQ(dies, 1);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(m->isCollision);
    // One more free copy, not several: a missile pushed twice could be handed out to two launches
    // at once.
    EXPECT_EQ(s->missilePool->RemainPoolCnt(), freeBefore + 1);
    // Listeners are dropped with the ending, otherwise a reused copy would report its next death
    // to whoever watched the previous flight.
    EXPECT_EQ(m->DieEvent.Count(), 0u);
}

TEST_F(MissileTest, ACopyActivatedWithoutAShooterStaysInert) {
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    GameObject* go = s->missilePool->Pop();
    auto* m = go->GetComponent<Missile>();
    // The shooter is cleared before activation, because having one is what makes an activated copy
    // count as flying.
    m->shooter = nullptr;
    auto* stage = MakeWith<StageMgr>("StageMgr");
    go->SetActive(true);
    // The camera provides a view for the copy to be outside of; without one, staying active would
    // say little about the off-screen rule.
    GameObject* cam = MakeObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    go->transform()->SetPosition({100.f, 100.f, 0.f});  // far off screen
    Step();
    EXPECT_TRUE(go->activeSelf());   // not recycled: it is not flying
    stage->StageClearEvent.Raise();  // not subscribed
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(MissileTest, TheEndOfPlayFinishesEveryMissileInFlight) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Missile* a = Launch(s, {0.f, 0.f}, {});
    Missile* b = Launch(s, {0.5f, 0.f}, {});
    // One missile has already ended when the stage clears. The free count must then equal the
    // pool's full size, which catches both a missile left out and one returned twice.
    b->OutOfScreenInit();
    stage->StageClearEvent.Raise();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(s->missilePool->RemainPoolCnt(), s->missilePool->allPoolCnt);
}

TEST_F(MissileTest, AMissileLeavingTheViewIsRecycledSilentlyExceptAboveTheScreen) {
    GameObject* cam = MakeObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    struct Case {
        Vector3 viewport;
        bool kept;
    };
    // The pairs close in on each limit: 0.05 of a view past either side, 0.3 below the bottom, and
    // up to 3 view heights upward, so a missile fired high has room to come back down.
    const Case cases[] = {
        {{0.5f, 1.5f, 0.f}, true},    {{0.5f, 2.9f, 0.f}, true},   {{0.5f, 3.1f, 0.f}, false},
        {{1.04f, 0.5f, 0.f}, true},   {{1.06f, 0.5f, 0.f}, false}, {{-0.04f, 0.5f, 0.f}, true},
        {{-0.06f, 0.5f, 0.f}, false}, {{0.5f, -0.29f, 0.f}, true}, {{0.5f, -0.31f, 0.f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y);
        // Positions are given in view fractions and converted, so the cases do not depend on the
        // camera's size or place.
        Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        Missile* m = Launch(s, {world.x, world.y}, {});
        Step();
        EXPECT_EQ(m->gameObject()->activeSelf(), c.kept);
        // Survivors are ended by hand so that they do not stay in flight during the next case.
        if (c.kept) m->OutOfScreenInit();
    }
}

TEST_F(MissileTest, AMissileFacesItsFlight) {
    Missile* m = Launch(MakeShooter(Item(10.f)), {0.f, 0.f}, {});
    struct Case {
        Vector2 vel;
        float angle;
    };
    // Zero degrees points up and angles grow counterclockwise, so right is -90 and left is 90.
    // Straight down is expected as -180, not 180, so the sign matters to callers that compare
    // angles.
    const Case cases[] = {{{0.f, 1.f}, 0.f},   {{0.f, -2.f}, -180.f}, {{1.f, 0.f}, -90.f},
                          {{-1.f, 0.f}, 90.f}, {{1.f, 1.f}, -45.f},   {{-1.f, 1.f}, 45.f}};
    for (const Case& c : cases) EXPECT_NEAR(m->GetMissileAngle(c.vel, c.vel.normalized()), c.angle, 1e-3f);
    // Equal x and y speeds point up and to the right, which turns the missile to -45 within one
    // step.
    m->rigidbody2D->velocity = {3.f, 3.f};
    Step(0.02f);
    EXPECT_NEAR(m->transform()->rotation(), -45.f, 1e-3f);
    std::array<Vector2, 3> points = m->GetMissileLeftCenterRight();
    Vector2 c = points[1];
    EXPECT_NEAR((points[0] - c).magnitude(), 0.07f, 1e-4f);
    EXPECT_NEAR((points[2] - c).magnitude(), 0.07f, 1e-4f);
    // The projection on the right axis equals the full distance of 0.07, so the third point lies
    // exactly to the right and not merely at that distance.
    EXPECT_NEAR(Vector2::Dot(points[2] - c, m->transform()->right()), 0.07f, 1e-4f);
}

}  // namespace
