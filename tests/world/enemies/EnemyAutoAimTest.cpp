// Enemy turrets in a fight: volley timing, the ring's one-degree steps, the aim's error and elevation,
// counted freezes, and how the end, the continue of play and the planet's death stop and restart them.
#include "world/enemies/EnemyAutoAim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/world/fixtures/EnemyTurretFixture.h"

namespace {

// Runs an enemy turret planet through simulated seconds with Advance and judges it by the ring's
// rotation, the aim's freeze counter and flags, and the shots logged in the static
// TestTurret::shots. Armed fixes the bearings and switches off gravity and random error so that
// turns come out exact; a test then changes the setting it is about. Stage and death events are
// raised by hand between two calls of Advance. Many checks sit just before and just after a
// deadline, so a change to the 1.5 s first wait or to the frame length moves the times used here.
class EnemyAutoAimTest : public EnemyTurretFixture {
  protected:
    // A planet at the origin with one set of a main and a bottom pair; no gravity, so that the aim is
    // the bearing difference alone; the target on `targetBearing`.
    TurretPlanet Armed(float targetBearing = 0.f, float ringRotation = 0.f, float shootSpeed = 100.f) {
        MakeTargetAtBearing(targetBearing);
        TurretPlanet p = MakeTurretPlanet({.ringRotation = ringRotation});
        p.planet->shootSpeed = shootSpeed;
        p.aim->gravity = 0.f;
        p.aim->randomValue = 0.f;
        // Main plus bottom gives three shooters, so a volley of this set logs three shots, one of
        // them from the "Main" mount.
        p.sets[0]->Equip(Loadout(true, false, false, true).GetShooterInfoes());
        return p;
    }
    // Volleys are told apart by their "Main" shot, since a set has one main shooter. The index n
    // starts at 0: the count goes up on "Main" shots alone, because && skips the increment for
    // other mounts. Returns -1 when fewer than n + 1 volleys were fired, so callers assert the
    // volley count first.
    float TimeOfVolley(int n) const {
        int seen = 0;
        for (const TestTurret::Shot& s : TestTurret::shots)
            if (s.mount == "Main" && seen++ == n) return s.time;
        return -1.f;
    }
};

// The turn is the whole degrees of the aim plus one more: 10.6 gives 11, and 0.4 gives 1. Bearings
// run clockwise while ring rotation runs counter-clockwise, so a target at bearing -10.6 needs a
// positive turn. An aim of exactly 0 belongs to the clockwise side and still moves the ring by -1.
// In the wrapped cases a ring at 10 puts the shoot point at bearing 350; 350 - 10.5 = 339.5, which
// is -20.5 the short way round.
TEST_F(EnemyAutoAimTest, TheRingTurnsOneDegreePastTheAimAngleInEachDirection) {
    struct Case {
        const char* name;
        float ringRotation;  // turns the shoot point from bearing 0 to bearing -ringRotation
        float targetBearing;
        float expectedTurn;
    };
    const Case cases[] = {
        {"a 0.4 degree aim turns 1 degree", 0.f, -0.4f, 1.f},
        {"a -3.5 degree aim turns 4 degrees clockwise", 0.f, 3.5f, -4.f},
        {"a 0 degree aim turns 1 degree clockwise", 0.f, 0.f, -1.f},
        {"a 10.6 degree aim turns 11 degrees", 0.f, -10.6f, 11.f},
        {"a 339.5 degree difference wraps to -20.5", 10.f, 10.5f, -21.f},
        {"a -339.5 degree difference wraps to 20.5", -10.f, 349.5f, 21.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not per table row, so each row rebuilds the world
        // itself. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        TurretPlanet p = Armed(c.targetBearing, c.ringRotation);
        Advance(1.45f);
        EXPECT_FLOAT_EQ(p.round->localRotation(), c.ringRotation) << "no turn before the first volley";
        // Leaves room for the longest turn, 21 one-frame steps. The shoot speed of 100 s keeps a
        // second volley away, which would turn the ring again and spoil the expected angle.
        Advance(1.f);
        EXPECT_NEAR(p.round->localRotation(), c.ringRotation + c.expectedTurn, 1e-3f);
        EXPECT_EQ(Volleys(), 1);
    }
}

TEST_F(EnemyAutoAimTest, VolleysStartAfterTheFirstWaitAndFollowEveryShootSpeed) {
    TurretPlanet p = Armed(0.f, 0.f, 2.f);
    Advance(1.45f);
    EXPECT_EQ(Volleys(), 0);
    Advance(6.f);
    ASSERT_GE(Volleys(), 3);
    EXPECT_NEAR(TimeOfVolley(0), 1.52f, 0.04f);  // one turn step after the first wait
    for (int i = 1; i < 3; ++i) {
        float gap = TimeOfVolley(i) - TimeOfVolley(i - 1);
        // The cool time plus a turn of at most two one-frame steps.
        EXPECT_GE(gap, 2.f);
        // A volley leaves the ring past its aim, so the next one has to turn back across it. That
        // takes up to two frames on top of the cool time; the third frame is slack for rounding to
        // whole frames.
        EXPECT_LE(gap, 2.f + 3 * kFrame);
    }
    for (const TestTurret::Shot& s : TestTurret::shots) EXPECT_FLOAT_EQ(s.strength, 1.f);
}

// The freezes run from 0 to 2 s and from 1 to 3 s. The checks fall at 1 s (count 2), 2.2 s (count
// 1), 2.9 s (still frozen) and 3.1 s (count 0). A plain flag cleared by the first freeze would
// already fail at 2.2 s.
TEST_F(EnemyAutoAimTest, OverlappingFreezesCountAndEndWithTheLastOne) {
    TurretPlanet p = Armed();
    p.aim->DontMove(2.f);
    Advance(1.f);
    p.aim->DontMove(2.f);
    EXPECT_EQ(p.aim->dontMoveCnt, 2);
    Advance(1.2f);  // the first freeze has ended
    EXPECT_EQ(p.aim->dontMoveCnt, 1);
    EXPECT_TRUE(p.aim->isFreeze);
    EXPECT_TRUE(p.aim->IsFrozen());
    EXPECT_TRUE(EnemyAutoAim::IsPlanetFrozen(*p.round));
    Advance(0.7f);
    EXPECT_TRUE(p.aim->isFreeze);
    Advance(0.2f);
    EXPECT_EQ(p.aim->dontMoveCnt, 0);
    EXPECT_FALSE(p.aim->isFreeze);
    EXPECT_FALSE(EnemyAutoAim::IsPlanetFrozen(*p.round));
    EXPECT_EQ(Volleys(), 0) << "the volley at 1.5 s fell inside the freeze";
}

TEST_F(EnemyAutoAimTest, AFreezeDuringATurnLetsTheTurnEndButStopsTheShot) {
    // A 100.4 degree aim: 101 one-frame steps from 1.5 s, to about 3.2 s.
    TurretPlanet p = Armed(-100.4f, 0.f, 1.f);
    Advance(2.f);
    // Makes sure that the freeze really starts in the middle of a turn; about 30 of the 101 steps
    // are done at 2 s.
    ASSERT_GT(p.round->localRotation(), 1.f);
    p.aim->DontMove(5.f);
    Advance(2.f);
    EXPECT_NEAR(p.round->localRotation(), 101.f, 1e-3f) << "the turn under way finishes";
    EXPECT_EQ(TestTurret::shots.size(), 0u);
    // Ends at 6.9 s, just before the freeze that began at 2 s runs out at 7 s.
    Advance(2.9f);  // volleys during the freeze neither turn nor fire
    EXPECT_NEAR(p.round->localRotation(), 101.f, 1e-3f);
    EXPECT_EQ(TestTurret::shots.size(), 0u);
    Advance(3.f);
    EXPECT_GE(Volleys(), 1) << "the first volley after the freeze fires";
}

TEST_F(EnemyAutoAimTest, TheFirstRunTutorialAimsWithoutError) {
    struct Case {
        bool tutorial;
        float expectedRandomValue;
    };
    for (Case c : {Case{true, 0.f}, Case{false, 7.f}}) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "after the tutorial");
        TearDown();
        SetUp();
        SecurePrefs::Default().SetBool("IsTutorialFirst", c.tutorial);
        TurretPlanet p = Armed(-0.4f);
        // Written after Armed, which sets the error to 0. Reading 0 again at 2 s therefore shows
        // that the running aim cleared it in the tutorial.
        p.aim->randomValue = 7.f;
        Advance(2.f);
        EXPECT_FLOAT_EQ(p.aim->randomValue, c.expectedRandomValue);
        // Without the tutorial the error of up to 7 degrees is live, so the angle of that case
        // cannot be foreseen.
        if (c.tutorial) {
            EXPECT_NEAR(p.round->localRotation(), 1.f, 1e-3f);
        }
    }
}

TEST_F(EnemyAutoAimTest, TheRandomErrorStaysWithinRandomValue) {
    std::set<int> turns;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        TearDown();
        SetUp();
        // Seeding before the planet is built makes the draws repeatable for a given seed.
        Random::InitState(seed);
        TurretPlanet p = Armed(-0.4f);
        p.aim->randomValue = 7.f;
        Advance(2.f);
        // a = 0.4 + [-7, 7]: 1 to 8 degrees counter-clockwise, or 1 to 7 clockwise.
        int turn = static_cast<int>(std::lround(p.round->localRotation()));
        EXPECT_GE(turn, -7);
        EXPECT_LE(turn, 8);
        // The ring takes at least one step in either direction, so no error, however small, leaves
        // it at rest.
        EXPECT_NE(turn, 0);
        turns.insert(turn);
    }
    EXPECT_GT(turns.size(), 3u) << "the error differs from volley to volley";
}

TEST_F(EnemyAutoAimTest, TheElevationCorrectionLeansAwayFromTheTargetSide) {
    struct Case {
        const char* name;
        float targetBearing;
        float sign;  // the shoot point (x = 0) right of the target leans negative
    };
    const Case cases[] = {{"target on the left", -30.f, -1.f}, {"target on the right", 30.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TurretPlanet p = Armed(c.targetBearing);
        p.aim->gravity = 9.81f;
        // One frame starts the planet up, yet stays far from the first volley, so the ring is
        // still at 0 and the angles can be asked for directly.
        Advance(kFrame);
        Transform* shootPoint = p.sets[0]->mainEquipment->shooter->shootPoint;
        // With the default force, 2v^2 = 648.
        float e = std::asin((5.f - kShootPointDistance) * 9.81f / 648.f);
        // With a distance of 4.4 the sine is 4.4 x 9.81 / 648 = 0.0666, so e is about 0.0667
        // radians and the lean about 3.33. Its sign is opposite to the turn: a target at -30 has
        // an aim of +30 and a lean of -3.33.
        EXPECT_NEAR(p.aim->GetPreciseAimAngle(shootPoint), c.sign * 50.f * e, 1e-3f);
        EXPECT_NEAR(p.aim->GetInitAimAngle(shootPoint), -c.targetBearing, 1e-3f);
    }
}

TEST_F(EnemyAutoAimTest, ATargetOutOfReachTurnsNothingButTheSetFires) {
    // In reach, this bearing would turn the ring by 11 degrees, which gives the check for a
    // rotation of 0 its meaning.
    TurretPlanet p = Armed(-10.4f);
    p.aim->gravity = 1000.f;  // (5 - 0.6) x 1000 / 648 > 1: no elevation reaches it
    Advance(kFrame);
    EXPECT_TRUE(std::isnan(p.aim->GetPreciseAimAngle(p.sets[0]->mainEquipment->shooter->shootPoint)));
    Advance(2.5f);
    EXPECT_FLOAT_EQ(p.round->localRotation(), 0.f);
    EXPECT_EQ(Volleys(), 1);
    EXPECT_EQ(TestTurret::shots.size(), 3u);
}

TEST_F(EnemyAutoAimTest, TheEndOfPlayStopsTheVolleysAndAContinueRestartsThem) {
    TurretPlanet p = Armed(0.f, 0.f, 1.f);
    Advance(2.f);
    ASSERT_EQ(Volleys(), 1);
    stage->StageClearEvent.Raise();
    Advance(10.f);
    EXPECT_EQ(Volleys(), 1);
    stage->StageContinuEvent.Raise();
    Advance(1.45f);
    EXPECT_EQ(Volleys(), 1) << "the restarted loop waits its first 1.5 s again";
    Advance(0.2f);
    EXPECT_EQ(Volleys(), 2);
    // Covers one cool time and its turn. Exactly three volleys also shows that one loop is
    // running, not the old one beside the new.
    Advance(1.1f);
    EXPECT_EQ(Volleys(), 3);
}

TEST_F(EnemyAutoAimTest, TheDeathOfThePlanetStopsItsTurretsForGood) {
    TurretPlanet p = Armed(0.f, 0.f, 1.f);
    Advance(2.f);
    ASSERT_EQ(Volleys(), 1);
    p.death->EnemyPlanetDieEvent.Raise();
    Advance(3.f);
    // A continue restarts the loop after the end of play, so raising it here shows that a planet's
    // death outranks it.
    stage->StageContinuEvent.Raise();
    Advance(5.f);
    EXPECT_EQ(Volleys(), 1);
}

TEST_F(EnemyAutoAimTest, AFreezeRunningAtTheEndOfPlayThawsOnAContinue) {
    TurretPlanet p = Armed(0.f, 0.f, 1.f);
    Advance(0.5f);
    p.aim->DontMove(3.f);
    p.aim->DontMove(4.f);
    stage->StageClearEvent.Raise();
    // Longer than both freezes, so they would have run out had their countdowns gone on.
    Advance(10.f);
    EXPECT_TRUE(p.aim->IsFrozen()) << "the end of play stops the freeze's countdown";
    stage->StageContinuEvent.Raise();
    // Read without a step in between: the continue clears both counts as it is raised. Otherwise,
    // with the countdowns stopped, nothing would bring the counter back to 0.
    EXPECT_EQ(p.aim->dontMoveCnt, 0);
    EXPECT_FALSE(p.aim->isFreeze);
    Advance(2.f);
    EXPECT_EQ(Volleys(), 1);
    // A freeze after the continue counts from zero again.
    p.aim->DontMove(1.f);
    EXPECT_EQ(p.aim->dontMoveCnt, 1);
    Advance(1.1f);
    EXPECT_EQ(p.aim->dontMoveCnt, 0);
}

TEST_F(EnemyAutoAimTest, ALostPlayerPlanetEndsTheVolleysUntilAContinue) {
    TurretPlanet p = Armed(0.f, 0.f, 1.f);
    Advance(2.f);
    ASSERT_EQ(Volleys(), 1);
    mgr->targetDestructible->gameObject()->SetActive(false);
    // The next volley falls due in this gap and finds no active target, which is what ends the
    // loop.
    Advance(3.f);
    mgr->targetDestructible->gameObject()->SetActive(true);
    Advance(3.f);
    EXPECT_EQ(Volleys(), 1) << "the ended loop does not come back by itself";
    stage->StageContinuEvent.Raise();
    Advance(2.f);
    EXPECT_EQ(Volleys(), 2);
}

TEST_F(EnemyAutoAimTest, EachVolleyFiresOneTurretSetDrawnAtRandom) {
    MakeTargetAtBearing(0.f);
    TurretPlanet p = MakeTurretPlanet({.sets = 2});
    p.planet->shootSpeed = 0.5f;
    p.aim->gravity = 0.f;
    p.aim->randomValue = 0.f;
    p.sets[0]->Equip(Loadout(true, false, false, false).GetShooterInfoes());
    // The sets differ in size, so the number of shots in a volley tells which set fired.
    p.sets[1]->Equip(Loadout(true, true, false, false).GetShooterInfoes());
    Advance(1.45f);
    std::set<size_t> volleySizes;
    for (int i = 0; i < 16; ++i) {
        size_t before = TestTurret::shots.size();
        // Stops in the first frame with a new shot. The difference is a whole volley because a
        // set's shooters fire in the same frame.
        ASSERT_TRUE(StepUntil([&] { return TestTurret::shots.size() > before; }, 1.f));
        volleySizes.insert(TestTurret::shots.size() - before);
    }
    // A volley of set 0 fires 1 shooter, one of set 1 fires 3: never a mix.
    EXPECT_EQ(volleySizes, (std::set<size_t>{1u, 3u}));
}

TEST_F(EnemyAutoAimTest, APlanetWithoutTurretSetsLogsAndNeverFires) {
    MakeTargetAtBearing(0.f);
    TurretPlanet p = MakeTurretPlanet({.sets = 0});
    // Runs past the time of the first volley with a target in place, so the missing set is what
    // keeps the planet quiet.
    Advance(3.f);
    EXPECT_TRUE(Logged("has no turret set"));
    EXPECT_EQ(p.aim->SelectEquipmentInfo(), nullptr);
    EXPECT_FLOAT_EQ(p.round->localRotation(), 0.f);
}

}  // namespace
