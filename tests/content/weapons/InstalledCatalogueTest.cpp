// Every installed and area weapon of the catalogue on the real "Main": its own template mounted on a
// player mount at a fixed layout, fired once, its signature checked (an installation stops dead after its
// flight, a mine rides its planet and goes off, a delayed explosive blasts after its delay, a turret turns
// and fires, a laser burns, a field slows or pulls and lets go, a drill pierces), then play ends: nothing
// stays active and everything is back in its pool.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/prefabs/InstalledShooters.h"
#include "tests/content/weapons/InstalledFixture.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/effects/BlackHole.h"
#include "weapons/effects/InstallationPoison.h"
#include "weapons/effects/Slow.h"
#include "weapons/installations/InstallationAutoAimMissile.h"
#include "weapons/installations/InstallationLaserBeam.h"
#include "weapons/installations/MineMissile.h"
#include "weapons/missiles/DrillMissile.h"

namespace {

// Helpers and shared checks for the rows below. They are public because the rows' lambdas are not
// members and reach them through a fixture reference or the class name. Anything a row stores
// directly as its signature, such as BlastsAfterItsDelay, has to be static and take the fixture
// and the shooter.
class InstalledCatalogueTest : public InstalledFixture {
  public:
    // Fires `shooter` once at full drag; the missile in flight.
    Missile* FireOnce(Shooter* shooter) {
        shooter->Shoot(1.f);
        return Launched(shooter);
    }

    // Plays `flight` and a little; then the missile holds still: velocity zero, gravity off, no drift.
    void ExpectStopsDead(Missile* m, float flight) {
        // Taken before any time passes, so the height compared below covers the whole flight. With
        // a flight of 0.5 s the stop is sampled 0.6 s after launch.
        Vector3 launchedAt = Where(m);
        Play(flight + 0.1f);
        // A fatal failure here leaves only this helper; the calling row goes on with its next
        // line.
        ASSERT_TRUE(m->IsFlying());
        Vector3 stopped = Where(m);
        // Only height counts, and either direction passes, so this suits a mount that fires up or
        // down but not one that fires sideways.
        EXPECT_GT(std::abs(stopped.y - launchedAt.y), 1.f) << "it flew before it stopped";
        EXPECT_EQ(m->rigidbody2D->velocity.magnitude(), 0.f);
        EXPECT_EQ(m->rigidbody2D->gravityScale, 0.f);
        // The second sample, 0.3 s later, catches a missile that reads as stopped but is still
        // being moved by something other than its body's velocity.
        Play(0.3f);
        EXPECT_LT((Where(m) - stopped).magnitude(), 1e-3f);
    }

    // At a drill's end: the solid steps it dug in this flight, and what the last piece it was in allows
    // (that piece's layer count, plus the extra layers once penetrating).
    static void DrillSteps(Missile* m, int& pierced, int& allowed) {
        // Both outputs stay untouched when the missile is no drill or touched no piece, so callers
        // must start them at values that differ from each other.
        auto* drill = dynamic_cast<DrillMissile*>(m);
        Destructible* last =
            m->detectMissileCollision ? m->detectMissileCollision->detectedPlanet.get() : nullptr;
        if (!drill || !last) return;
        pierced = m->currentPenetrateNum;
        // With a layer count of 2 and 3 extra layers, a penetrating drill is allowed 5 steps and
        // any other drill 2.
        allowed = DrillRules<Missile>::LayerCount(m->GetSolidity(), last) +
                  (drill->isPentrate ? drill->addPenetrateNum : 0);
    }

    // A delayed explosive stops, then its blast takes the plane parked beside it.
    static void BlastsAfterItsDelay(InstalledCatalogueTest& t, Shooter* s) {
        Missile* m = t.FireOnce(s);
        ASSERT_NE(m, nullptr);
        // This check uses up 0.9 s after the shot: 0.5 of flight, 0.1 of margin and 0.3 of holding
        // still. The wait below adds at most 1.5 s, so the blast has to come within about 2.4 s of
        // firing.
        t.ExpectStopsDead(m, 0.5f);
        // Placed only after the stop, 0.45 to the side of the resting place, so the flight itself
        // cannot have struck it.
        Enemy* plane = PlaneAt(Where(m) + Vector3{0.45f, 0.f, 0.f});
        ASSERT_TRUE(t.PlayUntil([m] { return !m->IsFlying(); }, 1.5f));
        EXPECT_FALSE(plane->gameObject()->activeSelf()) << "the blast destroyed the plane beside it";
        t.EndPlay();
    }

    // A field deployer fired once and finished where its flight ended: the one field of kind F it opened
    // (null, with a failure, when there is not exactly one).
    template <class F>
    F* OpenedField(Shooter* s) {
        // EXPECT with an early return is used here because gtest's ASSERT macros only work in
        // functions that return void. Each caller therefore asserts that the result is not null
        // before using it.
        Missile* m = FireOnce(s);
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        EXPECT_TRUE(PlayUntil([m] { return !m->IsFlying(); }, 1.f));
        std::vector<F*> fields = Active<F>();
        EXPECT_EQ(fields.size(), 1u);
        // Two fields are refused just like none, so a row never measures its plane against the
        // wrong one.
        return fields.size() == 1u ? fields.front() : nullptr;
    }

    template <class T>
    static std::vector<T*> Active() {
        return GameObject::FindObjectsOfType<T>();
    }
    // A beam counts only while it flies and has some length. One that is launched but still at
    // length zero adds nothing, which is what "no beam" means to the rows.
    static int BeamsFlying() {
        int n = 0;
        for (auto* beam : Active<InstallationLaserBeam>())
            n += beam->IsFlying() && beam->CurrentLength() > 0.f;
        return n;
    }
};

// One catalogue entry and the check of its behaviour. The signature gets the shooter already
// mounted and must finish with EndPlay, since the table test then expects every pool to be at
// rest.
struct Row {
    const char* file;  // the catalogue file
    int number;        // its mount category
    // Serves as lookup key, as test name and as the value compared in the coverage test, so it has
    // to match the registered name letter for letter, odd spellings included.
    const char* fileName;
    std::function<void(InstalledCatalogueTest&, Shooter*)> signature;
};

// Names the row in test listings; gtest would otherwise print its bytes, pointers included.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.fileName;
}

// The order of the rows matters: the coverage test compares their names one by one with the
// registered list. A new template needs its row at the same position.
std::vector<Row> Rows() {
    using T = InstalledCatalogueTest;
    return {
        {"Shooter_Bottom", 3, "MineMissileShooter",
         [](T& t, Shooter* s) {
             Planet* planet = T::PlanetAt({0.f, 1.6f, 0.f});
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             ASSERT_TRUE(t.PlayUntil([m] { return m->isInstallation; }, 2.f));
             // Once installed, the mine is a child of the piece it hit, and that is why it follows
             // when the planet is moved.
             auto* piece = m->transform()->parent()->GetComponent<Destructible>();
             ASSERT_NE(piece, nullptr) << "the mine sits in a piece";
             // It rides the planet.
             Vector3 before = T::Where(m);
             planet->transform()->SetPosition(planet->transform()->position() + Vector3{0.4f, 0.f, 0.f});
             t.Play(0.1f);
             EXPECT_NEAR(T::Where(m).x - before.x, 0.4f, 1e-3f);
             // It goes off when play ends: a blast in the piece, and nothing is counted for it.
             const int solid = T::Solid(*piece);
             const int kills = StageMgr::Instance()->GetTotalKillNum();
             // Solid pixels and kills were both read just before this call, so the comparisons
             // show only what the end of play did.
             t.EndPlay();
             EXPECT_FALSE(m->IsFlying());
             EXPECT_LT(T::Solid(*piece), solid);
             EXPECT_EQ(StageMgr::Instance()->GetTotalKillNum(), kills);
         }},
        {"Shooter_Bottom", 3, "InstallationMineMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.ExpectStopsDead(m, 0.5f);
             EXPECT_TRUE(m->isMissileCollision) << "armed";
             // Together with the 0.9 s spent in the stop check, the mine has now been out for
             // about 2.9 s.
             t.Play(2.f);
             EXPECT_TRUE(m->IsFlying()) << "a mine has no life limit";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationDelayExplosionMissileShooter", &T::BlastsAfterItsDelay},
        {"Shooter_SideBottom", 2, "DelayExplosionMissileShooter", &T::BlastsAfterItsDelay},
        {"Shooter_SideBottom", 2, "MustKillMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.ExpectStopsDead(m, 0.5f);
             // The missile must still hang about 2.1 s after the shot and be gone by about 3.1 s.
             t.Play(1.2f);
             EXPECT_TRUE(m->IsFlying()) << "it hangs for its time";
             EXPECT_TRUE(t.PlayUntil([m] { return !m->IsFlying(); }, 1.f));
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationAutoAimMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.ExpectStopsDead(m, 0.5f);
             // The offset of 2 across and 0.8 up puts the plane well to the side. For a missile
             // facing straight up the dot product starts near 0.37, so it has a real turn to make.
             Enemy* plane = T::PlaneAt(T::Where(m) + Vector3{2.f, 0.8f, 0.f});
             Vector3 d3 = T::Where(plane) - T::Where(m);
             Vector2 toPlane = Vector2{d3.x, d3.y}.normalized();
             const float facingBefore = Vector2::Dot(m->transform()->up(), toPlane);
             t.Play(1.5f);
             // A dot product above 0.9 means facing within about 26 degrees of where the plane
             // first stood. Taking the larger of the two bounds also demands an improvement on the
             // starting direction.
             EXPECT_GT(Vector2::Dot(m->transform()->up(), toPlane), std::max(facingBefore, 0.9f))
                 << "it turned to the plane";
             EXPECT_GT(T::ChildPool(s)->allPoolCnt, 0);
             // A round that hits may already be back in its pool, so a destroyed plane is accepted
             // as proof of firing in place of a round in use.
             EXPECT_TRUE(!plane->gameObject()->activeSelf() || T::ChildPool(s)->UsingPoolCnt() > 0)
                 << "it fires";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationRotateMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.Play(0.6f);
             const float angle = m->transform()->rotation();
             t.Play(0.5f);
             // More than 45 degrees in 0.5 s, in either direction, so it has to spin faster than
             // 90 degrees a second on average.
             EXPECT_GT(std::abs(m->transform()->rotation() - angle), 45.f) << "it spins";
             EXPECT_GE(T::ChildPool(s)->UsingPoolCnt(), 2) << "a spiral of rounds";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationRotateLaserMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.Play(0.7f);
             EXPECT_EQ(m->rigidbody2D->velocity.magnitude(), 0.f);
             EXPECT_EQ(T::BeamsFlying(), 1);
             const float angle = m->transform()->rotation();
             t.Play(0.4f);
             EXPECT_GT(std::abs(m->transform()->rotation() - angle), 10.f);
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationVerticalLaserMissileShooter",
         [](T& t, Shooter* s) {
             // Tilts the mount first; fired from an upright one, the missile would have nothing to
             // correct and the check of its final angle would prove little.
             s->transform()->parent()->SetRotation(-30.f);
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.Play(0.7f);
             EXPECT_TRUE(m->isInstallation);
             EXPECT_EQ(T::BeamsFlying(), 0) << "no beam while it turns upright";
             t.Play(0.6f);
             // The remainder brings the angle to the nearest full turn, so 360 reads as 0 and
             // 359.9995 as -0.0005, both within the tolerance.
             EXPECT_NEAR(std::remainder(m->transform()->rotation(), 360.f), 0.f, 1e-3f);
             EXPECT_EQ(T::BeamsFlying(), 2);
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationBlackHoleMissileShooter",
         [](T& t, Shooter* s) {
             BlackHole* hole = t.OpenedField<BlackHole>(s);
             ASSERT_NE(hole, nullptr);
             Enemy* plane = T::PlaneAt(T::Where(hole) + Vector3{0.7f, 0.f, 0.f});
             t.Play(0.5f);
             ASSERT_EQ(hole->enemies.size(), 1u) << "it holds the plane";
             // The plane started exactly 0.7 away, so any smaller distance means it was drawn
             // inwards.
             EXPECT_LT((T::Where(plane) - T::Where(hole)).magnitude(), 0.7f) << "and pulls it in";
             ASSERT_TRUE(t.PlayUntil([hole] { return !hole->gameObject()->activeSelf(); }, 4.f));
             EXPECT_FALSE(plane->gameObject()->activeSelf()) << "a plane held at the close is destroyed";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationSlowMissileShooter",
         [](T& t, Shooter* s) {
             Slow* field = t.OpenedField<Slow>(s);
             ASSERT_NE(field, nullptr);
             Enemy* plane = T::PlaneAt(T::Where(field) + Vector3{0.3f, 0.f, 0.f}, 0.5f, 90.f);
             t.Play(0.2f);
             // The field divides the speed: a slowRatio of 2 would turn 0.5 into 0.25.
             EXPECT_NEAR(plane->moveSpeed, 0.5f / field->slowRatio, 1e-4f) << "slowed inside";
             ASSERT_TRUE(t.PlayUntil([field] { return !field->gameObject()->activeSelf(); }, 5.f));
             EXPECT_NEAR(plane->moveSpeed, 0.5f, 1e-4f) << "let go when the field ends";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallaionPoisonMissileShooter",
         [](T& t, Shooter* s) {
             InstallationPoison* cloud = t.OpenedField<InstallationPoison>(s);
             ASSERT_NE(cloud, nullptr);
             Enemy* plane = T::PlaneAt(T::Where(cloud) + Vector3{0.4f, 0.f, 0.f});
             t.Play(0.6f);
             EXPECT_FALSE(plane->gameObject()->activeSelf()) << "a strike destroys the plane inside";
             t.EndPlay();
         }},
        {"Shooter_Bottom", 3, "InstallationDrillShooter",
         [](T& t, Shooter* s) {
             Planet* planet = T::PlanetAt({0.6f, 1.4f, 0.f});
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             // The two starting values differ on purpose. If the end event never comes, or
             // DrillSteps returns early, the equality below fails instead of passing on untouched
             // numbers.
             int pierced = -1, allowed = -2;
             m->DieEvent.Add([&](Missile* d) { T::DrillSteps(d, pierced, allowed); });
             ASSERT_TRUE(t.PlayUntil([m] { return !m->IsFlying(); }, 2.f));
             EXPECT_EQ(pierced, allowed) << "a penetrating drill digs its extra steps";
             // Guards against an equality that holds merely because the drill dug a single step.
             EXPECT_GT(pierced, 1);
             Destructible* ring = planet->destructibles[0];
             EXPECT_LT(static_cast<size_t>(T::Solid(*ring)), ring->colorArr.size());
             t.EndPlay();
         }},
        {"Shooter_Main", 0, "DrillMissileShooter",
         [](T& t, Shooter* s) {
             Planet* planet = T::PlanetAt({0.f, 2.f, 0.f});
             // The plane stands below the planet, in the drill's path, so it must be destroyed
             // first while the same flight carries on to the planet.
             Enemy* plane = T::PlaneAt({0.f, 0.f, 0.f});
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             int pierced = -1, allowed = -2;
             m->DieEvent.Add([&](Missile* d) { T::DrillSteps(d, pierced, allowed); });
             ASSERT_TRUE(t.PlayUntil([plane] { return !plane->gameObject()->activeSelf(); }, 1.f));
             EXPECT_TRUE(m->IsFlying()) << "a drill flies on through a plane";
             ASSERT_TRUE(t.PlayUntil([m] { return !m->IsFlying(); }, 2.f));
             EXPECT_EQ(pierced, allowed);
             EXPECT_LT(static_cast<size_t>(T::Solid(*planet->destructibles[0])),
                       planet->destructibles[0]->colorArr.size());
             t.EndPlay();
         }},
        {"Shooter_Main", 0, "DrillBombMissileShooter",
         [](T& t, Shooter* s) {
             T::PlanetAt({0.f, 1.6f, 0.f});
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             int children = -1;
             ObjectPool* pool = T::ChildPool(s);
             // Counted inside the end event, before later frames can send children back to the
             // pool. The ring must therefore already be launched when this handler runs.
             m->DieEvent.Add([&children, pool](Missile*) { children = pool->UsingPoolCnt(); });
             ASSERT_TRUE(t.PlayUntil([m] { return !m->IsFlying(); }, 2.f));
             EXPECT_EQ(children, 6) << "the ring of children";
             t.EndPlay();
         }},
        {"Shooter_SideBottom", 2, "RainDrillMissileShooter",
         [](T& t, Shooter* s) {
             Missile* m = t.FireOnce(s);
             ASSERT_NE(m, nullptr);
             t.Play(0.5f);
             // In 0.5 s children leave at 0.2 and 0.4; the third would be due at 0.6.
             EXPECT_EQ(T::ChildPool(s)->UsingPoolCnt(), 2) << "a child every 0.2 s";
             t.EndPlay();
         }},
    };
}

// The parameter is added in a separate class because Row's signature already names
// InstalledCatalogueTest, which therefore has to exist before Row does.
class InstalledCatalogueTableTest : public InstalledCatalogueTest,
                                    public ::testing::WithParamInterface<Row> {};

TEST_P(InstalledCatalogueTableTest, FiresItsKindAndEndsInItsPools) {
    const Row& row = GetParam();
    std::shared_ptr<ShooterInfo> info = Item(row.file, row.number, row.fileName);
    ASSERT_NE(info, nullptr) << row.fileName << " is in " << row.file;
    Shooter* shooter = Mount(info);
    ASSERT_NE(shooter, nullptr) << "its own template mounts";
    ASSERT_NE(shooter->missilePool, nullptr);
    row.signature(*this, shooter);
    // A fatal assert inside a signature returns only from that signature. Stopping here avoids a
    // string of follow-on failures from a row that never reached its EndPlay.
    if (HasFatalFailure()) return;

    // Play has ended: nothing of it stays active once the last cloud has worked out its time.
    Play(4.5f);
    EXPECT_EQ(shooter->missilePool->UsingPoolCnt(), 0);
    // Weapons that launch no children have no such pool, so null is an ordinary result here.
    if (ObjectPool* child = ChildPool(shooter)) {
        EXPECT_EQ(child->UsingPoolCnt(), 0);
    }
    // Looks at every missile found in the scene, which also covers those outside the two pools
    // checked above.
    for (Missile* m : GameObject::FindObjectsOfType<Missile>()) EXPECT_FALSE(m->IsFlying()) << m->name();
    EXPECT_TRUE(Active<BlackHole>().empty());
    EXPECT_TRUE(Active<Slow>().empty());
    EXPECT_TRUE(Active<InstallationPoison>().empty());
}

// gtest calls Rows() while registering tests, before any fixture is set up, so building the table
// must not touch the scene; only the signatures may. The generated names must be unique and made
// of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Catalogue, InstalledCatalogueTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& p) {
                             return std::string(p.param.fileName);
                         });

TEST(InstalledCatalogueRows, CoverEveryTemplateTheInstalledWeaponsRegister) {
    std::vector<std::string> listed;
    for (const Row& row : Rows()) listed.emplace_back(row.fileName);
    // Whole lists are compared, so a missing, extra, repeated or misplaced row fails.
    EXPECT_EQ(listed, Prefabs::InstalledShooterNames());
}

}  // namespace
