// The edge cases of the motion, trail and status weapons that matter on the real "Main" scene: a growing
// missile before it has any size, an ice overlay on a planet that dies while it breaks, a tornado against
// a stronger piece, a fire trail's erosion count at its thresholds.
#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/MotionShooters.h"
#include "core/framework/PoolMgr.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/weapons/MotionFixture.h"
#include "weapons/effects/IceAnim.h"
#include "weapons/missiles/IncreaseMissile.h"
#include "weapons/missiles/TailMissiles.h"
#include "weapons/missiles/TornadoMissile.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Planet.h"

namespace {

class MotionEdgeCaseTest : public MotionFixture {};

// Growth by its timing: the first interval is nothing (no damage, no blast, no holes, no NaN); an
// interval longer than the growth keeps it at nothing for good; a growth time or interval of 0 is full
// size at once rather than a division by zero.
TEST_F(MotionEdgeCaseTest, AGrowingMissileWithoutSizeDealsAndBlastsNothing) {
    struct Case {
        const char* name;
        float interval;
        float total;
        float after;       // seconds after the launch
        float factor;      // the damage and blast factor then
        bool holesPlanet;  // whether a contact then holes the planet
    };
    const Case cases[] = {
        {"first interval", 1.f, 5.f, 0.1f, 0.f, false},
        {"interval longer than the growth", 2.f, 1.f, 1.f, 0.f, false},
        {"no interval", 0.f, 1.f, 0.1f, IncreaseMissile::kFullFactor, true},
        {"no growth time", 0.1f, 0.f, 0.1f, IncreaseMissile::kFullFactor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* enemy = EnemyPlanetAt({0.f, 1.4f});
        Destructible* ring = enemy->GetComponent<Planet>()->destructibles[0];
        Shooter* shooter = Mount("IncreaseMissileShooter", {0.f, -1.f});
        ASSERT_NE(shooter, nullptr);
        auto* m = Fire<IncreaseMissile>(shooter);
        ASSERT_NE(m, nullptr);
        m->timeInterval = c.interval;
        m->maxSizeTimes = c.total;
        m->StopAllRoutines();
        m->rigidbody2D->velocity = Vector2::zero();
        m->rigidbody2D->gravityScale = 0.f;
        m->gameObject()->SetActive(false);  // relaunched with this timing
        m->gameObject()->SetActive(true);
        m->transform()->SetPosition({0.f, -1.f, 0.f});
        Play(c.after);
        EXPECT_FLOAT_EQ(m->solidityIncreaseValue, c.factor);
        EXPECT_TRUE(std::isfinite(m->GetSolidity()));
        EXPECT_TRUE(std::isfinite(m->GetExplosionRange()));
        // Put on the ring, it holes it only once it has a size.
        const int whole = Solid(*ring);
        m->transform()->SetPosition({0.f, 1.4f - 0.55f, 0.f});
        m->rigidbody2D->velocity = Vector2::up() * 0.5f;
        Play(0.3f);
        EXPECT_EQ(Solid(*ring) < whole, c.holesPlanet);
        if (m->IsFlying()) m->InitMissile();
        Destroy(enemy);
        Destroy(shooter->transform()->parent()->gameObject());
        Step();
    }
}

// An overlay on a planet that dies 0.2 s into its ice breaks at once and is back in its pool a second
// later; a second death raised during the break and the end of the ice time change nothing.
TEST_F(MotionEdgeCaseTest, AnIceOverlayBreaksOnceWhenItsPlanetDies) {
    GameObject* enemy = EnemyPlanetAt({0.f, 1.4f});
    auto* death = enemy->GetComponent<DestroyPlanet>();
    ObjectPool* pool = PoolMgr::Instance()->CreatePool("IceOverlay", Prefabs::IceOverlayPref(), 2);
    GameObject* go = pool->Pop();
    auto* ice = go->GetComponent<IceAnim>();
    ice->Init(3.f, PlanetSize::Small, death, pool);
    go->SetActive(true);
    Play(0.2f);
    EXPECT_FALSE(ice->IsBreaking());
    death->EnemyPlanetDieEvent.Raise();
    EXPECT_TRUE(ice->IsBreaking());
    EXPECT_FALSE(ice->ice->activeSelf());
    Play(0.5f);
    death->EnemyPlanetDieEvent.Raise();  // dying again during the break: not restarted
    Play(0.55f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(ice->targetDestoryPlanet.get(), nullptr);
    const int free = pool->RemainPoolCnt();
    Play(3.f);  // where the ice time would have ended
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool->RemainPoolCnt(), free);
    death->EnemyPlanetDieEvent.Raise();  // a pooled overlay no longer listens
    EXPECT_FALSE(go->activeSelf());
}

// A tornado slows by how much stronger the piece is than itself: not at all against a weaker one, to a
// stop against one 100 or more stronger.
TEST_F(MotionEdgeCaseTest, ATornadoIsBrakedByStrongerPieces) {
    struct Case {
        float pieceOverTornado;  // the piece's solidity minus the tornado's
        float speedLeft;         // the share of its speed it keeps
    };
    for (const Case& c : {Case{-5.f, 1.f}, Case{40.f, 0.6f}, Case{150.f, 0.f}}) {
        SCOPED_TRACE(c.pieceOverTornado);
        GameObject* enemy = EnemyPlanetAt({0.f, 1.4f});
        Destructible* ring = enemy->GetComponent<Planet>()->destructibles[0];
        Shooter* shooter = Mount("TornadoMissileShooter", {0.f, -1.f});
        auto* m = Fire<TornadoMissile>(shooter);
        ASSERT_NE(m, nullptr);
        ring->SetSolidity(m->GetSolidity() + c.pieceOverTornado);
        Play(0.05f);  // a physics step has taken the launch force in
        m->rigidbody2D->velocity = Vector2::up() * 2.f;
        const int hits = m->currentCollisionNum;
        ASSERT_TRUE(PlayUntil([&] { return m->currentCollisionNum < hits || !m->IsFlying(); }, 3.f));
        EXPECT_NEAR(m->rigidbody2D->velocity.magnitude(), 2.f * c.speedLeft, 0.05f);
        m->OutOfScreenInit();
        Destroy(enemy);
        Destroy(shooter->transform()->parent()->gameObject());
        Step();
    }
}

TEST(TailFireMissileCutting, ErodesMoreLayersTheStrongerTheMissileIs) {
    struct Case {
        float ratio;
        int layers;
    };
    for (const Case& c : {Case{1.29f, 1}, Case{1.3f, 2}, Case{1.69f, 2}, Case{1.7f, 3}, Case{5.f, 3}})
        EXPECT_EQ(TailFireMissile::CuttingNum(10.f * c.ratio, 10.f), c.layers) << c.ratio;
}

}  // namespace
