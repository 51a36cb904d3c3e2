// Hit detection and explosions: the crater centre rule, what a blast reaches, and whole flights through
// the physics world into planet pieces.
#include "weapons/base/DetectMissileCollision.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/weapons/fixtures/WeaponFixture.h"
#include "world/planes/Enemy.h"

namespace {

using TestPieces::PieceSpec;
using TestPieces::SolidCount;

// Replaces the plane's own reaction with a count. The plane therefore survives and can be hit by
// several blasts in one test.
class CountingEnemy : public Enemy {
  public:
    int hits = 0;
    void Hit() override { ++hits; }
};

// Adds the tutorial setting and a single target piece to the weapon fixture. Most tests call
// Explosion directly on a resting missile, which separates the blast rules from the flight and
// contact rules that FlightTest covers.
class DetectMissileCollisionTest : public WeaponFixture {
  protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // The setting raises the cap on the crater's push and one test switches it on, so it is
        // put back before each test.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
    }
    // A lone target piece at the origin (its planet's centre), 0.64 units wide.
    Destructible* Target(float solidity, const std::string& tag = "EnemyDestructible") {
        // 64 pixels make 0.64 units, so 100 pixels are one unit. The piece belongs to the scene
        // and stays usable after the local planet record goes out of scope.
        TestPieces::TestPlanet p = TestPieces::MakePlanet({{.size = 64, .solidity = solidity}}, {}, tag);
        return p.pieces[0];
    }
};

// --- The crater centre
// ---------------------------------------------------------------------------------------

TEST_F(DetectMissileCollisionTest, TheCraterIsPushedOutwardByTheSolidityRatioUpToItsCap) {
    // Lets the table include a piece whose ratio is infinite, which must end at the cap and not
    // send the crater to infinity.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float piece, missile;
        bool tutorial;
        float push;  // in explosion ranges
    };
    // The push is twice the ratio of piece to missile solidity, with the ratio capped at 0.6, or
    // at 1 in the tutorial. For 8 against 10 in the tutorial that is 2 × 0.8 = 1.6. Dividing by a
    // missile of 0 gives the cap, except for 0 / 0, which gives 0.
    const Case cases[] = {
        {"a piece of 0 is blasted where the missile is", 0.f, 10.f, false, 0.f},
        {"a weak piece: 2 × 0.3", 3.f, 10.f, false, 0.6f},
        {"at 0.6 the cap", 6.f, 10.f, false, 1.2f},
        {"harder pieces stay at the cap", 50.f, 10.f, false, 1.2f},
        {"the tutorial's cap is 1", 50.f, 10.f, true, 2.f},
        {"the tutorial below its cap", 8.f, 10.f, true, 1.6f},
        {"a missile of 0 counts as the cap", 5.f, 0.f, false, 1.2f},
        {"0 / 0 is 0", 0.f, 0.f, false, 0.f},
        {"an infinite piece is clamped", inf, 10.f, false, 1.2f},
    };
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    // The missile sits 0.5 from the piece's centre, which makes the outward direction exactly
    // (0.6, 0.8).
    Missile* m = Launch(s, {0.3f, 0.4f}, {});
    Destructible* piece = Target(1.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePrefs::Default().SetBool("IsTutorialFirst", c.tutorial);
        piece->SetSolidity(c.piece);
        // Written to the shooter's record, since that is where the missile's solidity comes from.
        // The missile in flight is used again for each row.
        s->info->info.solidity = c.missile;
        Vector2 at = m->detectMissileCollision->GetMissilePos(m, piece);
        // The explosion range is 0.25. At the cap of 1.2 the push is 0.3 units, so the crater
        // moves from (0.3, 0.4) to (0.48, 0.64).
        Vector2 expected = Vector2{0.3f, 0.4f} + Vector2{0.6f, 0.8f} * (0.25f * c.push);
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
    }
}

TEST_F(DetectMissileCollisionTest, ABlastHolesEachPieceAtItsOwnCentre) {
    // Two planets side by side; a blast between them reaches both, each holed from its own centre.
    TestPieces::TestPlanet left = TestPieces::MakePlanet({{.size = 64, .solidity = 0.f}}, {-0.4f, 0.f, 0.f});
    // 6 against 10 is a ratio of 0.6, so this piece's crater is moved 0.3 to the left, away from
    // its centre at x = 0.4. With a range of 0.25 it ends near x = -0.05, short of the piece's
    // edge at 0.08.
    TestPieces::TestPlanet right = TestPieces::MakePlanet({{.size = 64, .solidity = 6.f}}, {0.4f, 0.f, 0.f});
    // Just as close to the blast as the other two, so its side is what keeps it whole and not its
    // distance.
    TestPieces::TestPlanet mine =
        TestPieces::MakePlanet({{.size = 64}}, {0.f, 0.4f, 0.f}, "AllyDestructible");
    // New pieces are invincible for a short time after activation. Without this wait the blast
    // would leave no hole and the test would say nothing.
    Advance(0.2f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Missile* m = Launch(s, {0.f, 0.f}, {});
    EXPECT_FALSE(m->detectMissileCollision->Explosion());  // nothing touched: centred on the collider
    // The soft piece is holed around the blast; the hard one is grazed 1.2 ranges further out (off it).
    EXPECT_LT(SolidCount(*left.pieces[0]), 64 * 64);
    EXPECT_FALSE(
        left.pieces[0]->IsSolidPixel(63, 32));  // 9 texels from the blast, which is 40 right of centre
    // Texel 40 lies about 0.085 right of the piece's centre, near x = -0.315. That is farther from
    // the blast than the range of 0.25, so the hole must not reach it.
    EXPECT_TRUE(left.pieces[0]->IsSolidPixel(40, 32));
    EXPECT_EQ(SolidCount(*right.pieces[0]), 64 * 64);
    EXPECT_EQ(SolidCount(*mine.pieces[0]), 64 * 64);  // its own side is never listed
}

// Explosion returns true when the missile remembers a piece it touched. Missiles are pooled, so
// that memory has to be cleared between flights, or a new flight would explode against the old
// piece.
TEST_F(DetectMissileCollisionTest, AReusedMissileForgetsThePieceOfItsLastFlight) {
    Destructible* piece = Target(1.f);
    Advance(0.2f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Missile* m = Launch(s, {0.f, 0.f}, {});
    m->detectMissileCollision->detectedPlanet = piece;
    EXPECT_TRUE(m->detectMissileCollision->Explosion());
    // Sends the missile back to its pool, from which the next launch takes it again.
    m->InitMissile();
    Missile* again = Launch(s, {5.f, 5.f}, {});
    // The checks below mean something only if the pool handed out the very same missile.
    ASSERT_EQ(again, m);
    EXPECT_FALSE(again->detectMissileCollision->detectedPlanet);
    EXPECT_FALSE(again->detectMissileCollision->Explosion());

    // A remembered piece that has since been destroyed counts as none.
    again->detectMissileCollision->detectedPlanet = piece;
    // The destruction is carried out during the following step. From then on the remembered handle
    // has to count as empty.
    Destroy(piece->gameObject());
    Step();
    EXPECT_FALSE(again->detectMissileCollision->Explosion());
}

TEST_F(DetectMissileCollisionTest, AMissileThatIsNotCrashableDoesNothingAgainstAPiece) {
    Destructible* piece = Target(1.f);
    Advance(0.2f);
    Missile* m = Launch(MakeShooter(Item(10.f)), {0.f, 0.f}, {});
    m->isCrashable = false;
    m->detectMissileCollision->detectedPlanet = piece;
    // The result tells that a touched piece was remembered, not that it was holed: it is true here
    // although no pixel is lost.
    EXPECT_TRUE(m->detectMissileCollision->Explosion());
    EXPECT_EQ(SolidCount(*piece), 64 * 64);
}

// All objects lie within 0.15 of the blast, inside its range of 0.25, so side and flags decide
// what happens to each one and distance does not.
TEST_F(DetectMissileCollisionTest, ABlastEndsOpposingMissilesAndOwnMinesAndHitsPlanesOfThePlayerOnly) {
    SingleMissileShooter* player = MakeShooter(Item(10.f));
    SingleMissileShooter* enemy = MakeShooter(Item(10.f), true, {}, "EnemyMissile");
    SingleMissileShooter* mines = MakeShooter(Item(10.f), false, {.mine = true}, "Mine");
    auto* plane = MakeObject("Plane");
    plane->tag = "Enemy";
    plane->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* target = plane->AddComponent<CountingEnemy>();

    Missile* blast = Launch(player, {0.f, 0.f}, {});
    Missile* opposing = Launch(enemy, {0.1f, 0.f}, {});
    Missile* piercing = Launch(enemy, {-0.1f, 0.f}, {});
    // With this flag off a missile is left alone by opposing blasts, unlike its neighbour from the
    // same shooter.
    piercing->isMissileCollision = false;
    Missile* ownPlain = Launch(player, {0.f, 0.1f}, {});
    Missile* installed = Launch(mines, {0.f, -0.1f}, {});
    // Set by hand on one of the two mines. The blast of its own side ends the installed one and
    // leaves the loose one flying.
    installed->isInstallation = true;
    Missile* loose = Launch(mines, {0.1f, 0.1f}, {});
    blast->detectMissileCollision->Explosion();
    EXPECT_FALSE(opposing->gameObject()->activeSelf());
    EXPECT_TRUE(piercing->gameObject()->activeSelf());
    EXPECT_TRUE(ownPlain->gameObject()->activeSelf());
    EXPECT_FALSE(installed->gameObject()->activeSelf());
    EXPECT_TRUE(loose->gameObject()->activeSelf());
    EXPECT_TRUE(blast->gameObject()->activeSelf());  // the blast alone does not end its missile
    EXPECT_EQ(target->hits, 2);                      // the blast, then the installed mine's going off

    // The same scene seen from the other side: for this blast the player's plain missile and the
    // loose mine are the opposing ones, so both end.
    Missile* enemyBlast = Launch(enemy, {0.f, 0.f}, {});
    enemyBlast->detectMissileCollision->Explosion();
    EXPECT_EQ(target->hits, 3);  // enemy blasts never hit planes; the loose mine it ends goes off
    EXPECT_FALSE(ownPlain->gameObject()->activeSelf());
}

// The same missile explodes twice with just the try-out flag changed in between. That works
// because a blast on its own does not end its missile.
TEST_F(DetectMissileCollisionTest, AnEnemyBlastHolesNoPlanetDuringTheTryOut) {
    auto* preview = MakeWith<PreviewMgr>("PreviewMgr");
    Destructible* mine = Target(1.f, "AllyDestructible");
    // Past the invincibility after activation, so that the try-out flag alone can explain why the
    // piece stays whole.
    Advance(0.2f);
    Missile* m = Launch(MakeShooter(Item(10.f), true), {0.f, 0.f}, {});
    preview->isPreview = true;
    m->detectMissileCollision->Explosion();
    EXPECT_EQ(SolidCount(*mine), 64 * 64);
    preview->isPreview = false;
    m->detectMissileCollision->Explosion();
    EXPECT_LT(SolidCount(*mine), 64 * 64);
}

// --- Flights
// -------------------------------------------------------------------------------------------------

struct Flight {
    // The numbers differ on purpose: enters counts contacts with the planet, hits counts the
    // pieces struck during them, and holes counts every piece that reported a hole, including
    // those a blast merely reached.
    int enters = 0, hits = 0, holes = 0;
    bool finished = false;
};

class FlightTest : public DetectMissileCollisionTest {
  protected:
    // Flies a missile straight up from below into `planet` (centred at the origin) until it is gone or
    // `seconds` pass; counts the contact calls and the holes made.
    Flight Fly(TestPieces::TestPlanet& planet, Shooter* shooter, float speed = 5.f, float seconds = 1.5f) {
        Flight f;
        for (Destructible* piece : planet.pieces) piece->Hit.Add([&f](Destructible*) { ++f.holes; });
        // Starts 2 units below the centre. At the default 5 units per second it could cover 7.5
        // units in 1.5 s, enough to cross any of the planets used here.
        auto* m = Launch<CountingMissile>(shooter, {0.f, -2.f}, {0.f, speed});
        // The whole time runs even if the missile ends early. The death nova test needs the
        // remainder for the planet's removal.
        Advance(seconds);
        f.enters = m->enters;
        f.hits = m->pieceHits;
        // A missile that has ended is deactivated and goes back to its pool, so an inactive object
        // means it is finished.
        f.finished = !m->gameObject()->activeSelf();
        return f;
    }
};

TEST_F(FlightTest, AMissilePiercesAsManyLayersAsTheTableAllowsThenFinishes) {
    // Solidity 10 against middle pieces of 4: ratio 2.5, two hits.
    TestPieces::TestPlanet planet = TestPieces::MakePlanet(
        {{.name = "Outer", .size = 160, .paint = TestPieces::DiscOf(160), .solidity = 4.f},
         {.name = "Core", .size = 40, .paint = TestPieces::DiscOf(40), .solidity = 50.f, .isCenter = true}},
        {}, "EnemyDestructible", PlanetSize::Middle);
    Advance(0.2f);
    Flight f = Fly(planet, MakeShooter(Item(10.f)));
    // One contact covers the entire passage: the second piece hit happens within it and does not
    // begin a new one.
    EXPECT_EQ(f.enters, 1);
    EXPECT_EQ(f.hits, 2);
    EXPECT_TRUE(f.finished);
    // A lower bound, because one blast can hole more than the piece that was struck.
    EXPECT_GE(f.holes, 2);
    EXPECT_FALSE(planet.death->isDestroy);
}

// Piercing nothing still means one hit: the piece that stops the missile is struck and counted.
TEST_F(FlightTest, AWeakMissileFinishesOnItsFirstHit) {
    TestPieces::TestPlanet planet =
        TestPieces::MakePlanet({{.size = 160, .paint = TestPieces::DiscOf(160), .solidity = 20.f}}, {},
                               "EnemyDestructible", PlanetSize::Middle);
    Advance(0.2f);
    Flight f = Fly(planet, MakeShooter(Item(10.f)));  // ratio 0.5: no row, pierces nothing
    EXPECT_EQ(f.enters, 1);
    EXPECT_EQ(f.hits, 1);
    EXPECT_TRUE(f.finished);
}

TEST_F(FlightTest, AMissileOverClearedPixelsPassesThroughUntouched) {
    // The paint function leaves each pixel transparent. The piece and its collider are there, but
    // nothing solid is left to strike.
    TestPieces::TestPlanet planet =
        TestPieces::MakePlanet({{.size = 160, .paint = [](int, int) { return Color32{}; }, .solidity = 1.f}},
                               {}, "EnemyDestructible", PlanetSize::Middle);
    Advance(0.2f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    auto* m = Launch<CountingMissile>(s, {0.f, -2.f}, {0.f, 5.f});
    // At 5 units per second the missile covers 2.5 units from y = -2 and ends above the centre,
    // having crossed the empty piece.
    Advance(0.5f);
    EXPECT_EQ(m->enters, 0);
    EXPECT_FALSE(m->isCollision);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_GT(m->transform()->position().y, 0.f);
}

// The one piece is marked as the centre, and a hole in it is what kills the planet. The count also
// guards against the event being raised twice.
TEST_F(FlightTest, AHoleInTheCoreKillsThePlanet) {
    TestPieces::TestPlanet planet = TestPieces::MakePlanet(
        {{.name = "Core", .size = 64, .paint = TestPieces::DiscOf(64), .solidity = 2.f, .isCenter = true}},
        {}, "EnemyDestructible", PlanetSize::Small);
    int deaths = 0;
    planet.death->EnemyPlanetDieEvent.Add([&] { ++deaths; });
    Advance(0.2f);
    Fly(planet, MakeShooter(Item(10.f)));
    EXPECT_EQ(deaths, 1);
}

// Two planets are shot with the same shooter, first without the ability and then with it, so the
// nova can be traced to holding the ability.
TEST_F(FlightTest, TheDeathNovaFiresFromTheCoreOfAPlanetRemovedAfterAPlayersHit) {
    TestPieces::TestPlanet planet = TestPieces::MakePlanet(
        {{.name = "Core", .size = 64, .paint = TestPieces::DiscOf(64), .solidity = 2.f, .isCenter = true}},
        {}, "EnemyDestructible", PlanetSize::Small);
    Advance(0.2f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    Fly(planet, s);
    Advance(1.f);                                // the planet is removed
    EXPECT_TRUE(abilities->deathNovas.empty());  // the ability is not held

    abilities->Hold(AbilityFileName::DeathNovaMissile, 100.f);
    // Held as a second probe: the side missile counts the ordinary ending of the player's missile,
    // which must happen once and apart from the nova.
    abilities->Hold(AbilityFileName::SideMissile, 100.f);
    // Has its own piece name, so the recorded target shows which planet the nova came from.
    TestPieces::TestPlanet second = TestPieces::MakePlanet({{.name = "SecondCore",
                                                             .size = 64,
                                                             .paint = TestPieces::DiscOf(64),
                                                             .solidity = 2.f,
                                                             .isCenter = true}},
                                                           {}, "EnemyDestructible", PlanetSize::Small);
    Advance(0.2f);
    Fly(second, s);                         // long enough for the planet's removal
    EXPECT_EQ(abilities->sideMissiles, 1);  // the missile's own ending
    ASSERT_EQ(abilities->deathNovas.size(), 1u);
    EXPECT_EQ(abilities->deathNovas[0].target, "SecondCore");
    // The nova is given the shooter whose missile made the hit, although it fires after that
    // missile has ended.
    EXPECT_EQ(abilities->deathNovas[0].shooter.get(), s);
}

// The piece has a solidity of 0.1 against 10, a ratio of 100 that would allow piercing on an enemy
// planet. On the player's planet an enemy missile still stops at its first hit.
TEST_F(FlightTest, AnEnemyMissileOnThePlayersPlanetPiercesNothing) {
    TestPieces::TestPlanet planet = TestPieces::MakePlanet(
        {{.size = 160, .paint = TestPieces::DiscOf(160), .solidity = 0.1f}}, {}, "AllyDestructible");
    Advance(0.2f);
    Flight f = Fly(planet, MakeShooter(Item(10.f), true));
    EXPECT_EQ(f.enters, 1);
    EXPECT_EQ(f.hits, 1);
    EXPECT_TRUE(f.finished);
}

TEST_F(FlightTest, AnInstalledMissileGetsNoLastingContacts) {
    TestPieces::TestPlanet planet =
        TestPieces::MakePlanet({{.size = 160, .paint = TestPieces::DiscOf(160), .solidity = 1.f}}, {},
                               "EnemyDestructible", PlanetSize::Biggest);
    Advance(0.2f);
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    // Launched at the planet's centre without speed, so it overlaps the piece for the entire half
    // second.
    auto* m = Launch<CountingMissile>(s, {0.f, 0.f}, {});
    // Set before the first physics step, so the very first contact already finds an installed
    // missile.
    m->isInstallation = true;
    Advance(0.5f);
    EXPECT_EQ(m->enters, 1);  // the contact's beginning only
    EXPECT_EQ(m->pieceHits, 1);
    EXPECT_TRUE(m->gameObject()->activeSelf());  // ratio 10: four layers to spend
}

}  // namespace
