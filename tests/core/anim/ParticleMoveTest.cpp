/*
 * Follows a burst of coins from the spawn point to a target and the flight object back into its
 * pool. A flight is popped, given its pool and target, activated and then filled with particles.
 * Activation plays the sound and starts a one second delay, after which the particles are moved
 * until they arrive or none are left. The order matters, because pool, target and time mode must
 * be set before activation.
 */
#include "core/anim/ParticleMove.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/framework/PoolMgr.h"
#include "engine/render/ParticleSystem.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {
// Coins start at the spawn point and fly 5 units to the target at 10 units/s: 0.5 s after the 1 s delay.
class ParticleMoveTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        AddKey("DropCoin", 0.1f);
        pools = MakeWith<PoolMgr>("PoolMgr");
        target = MakeObject("GoldCounter")->transform();
        target->SetPosition({3.f, 4.f, 0.f});
        Template coins{.name = "CoinFlight", .build = [](GameObject& g) {
                           auto* ps = g.AddComponent<ParticleSystem>();
                           // No emission of its own, no start speed and a lifetime longer than the
                           // runs below: particles come only from Emit, and their movement comes
                           // only from the component under test.
                           ps->rateOverTime = 0.f;
                           ps->startSpeed = {0.f, 0.f};
                           ps->startLifetime = {10.f, 10.f};
                           g.AddComponent<ParticleMove>()->moveSpeed = 10.f;
                       }};
        // The pool holds two flights, so a remaining count of 2 means that the launched one has
        // come back.
        pool = pools->CreatePool("CoinFlight", coins, 2);
    }
    // Pops a flight, hands it pool and target, places it at the origin and activates it with `coins` live.
    ParticleMove* Launch(int coins, bool unscaled = false, bool withTarget = true) {
        GameObject* go = pool->Pop();
        auto* move = go->GetComponent<ParticleMove>();
        move->objPool = pool;
        move->targetTr = withTarget ? target : nullptr;
        move->unscaled = unscaled;
        go->SetActive(true);
        // The coins are emitted after activation and sit at the origin during the delay.
        go->GetComponent<ParticleSystem>()->Emit(coins);
        return move;
    }
    std::vector<Particle> Live(ParticleMove* m) const {
        std::vector<Particle> out;
        m->pSystem->GetParticles(out);
        return out;
    }
    PoolMgr* pools = nullptr;
    ObjectPool* pool = nullptr;
    Transform* target = nullptr;
};
}  // namespace

TEST_F(ParticleMoveTest, CoinsFlyToTheTargetThenTheFlightGoesBackToItsPool) {
    ParticleMove* move = Launch(5);
    EXPECT_EQ(Plays("DropCoin"), 1);
    EXPECT_FLOAT_EQ(AudioSystem::Current().played().back().volume, 0.5f);
    Run(0.9f);
    EXPECT_TRUE(move->pSystem->isEmitting()) << "nothing moves during the first second";
    for (const Particle& p : Live(move)) EXPECT_EQ(p.position.x, 0.f);

    // 0.9 + 0.35 = 1.25 s since launch, of which 0.25 s is flight: 2.5 of the 5 units. The bounds
    // of 2 and 3.5 leave room for a few frames.
    Run(0.35f);  // about a quarter of a second into the flight: about half way
    EXPECT_FALSE(move->pSystem->isEmitting());
    auto mid = Live(move);
    ASSERT_EQ(mid.size(), 5u);
    for (const Particle& p : mid) {
        Vector2 at(p.position.x, p.position.y);
        EXPECT_GT(at.magnitude(), 2.f);
        EXPECT_LT(at.magnitude(), 3.5f);
        EXPECT_NEAR(at.x * 4.f, at.y * 3.f, 1e-3f) << "straight toward (3, 4)";
        EXPECT_EQ(p.position.z, 0.f);
    }
    EXPECT_TRUE(move->gameObject()->activeSelf());

    // This brings the total to 1.6 s, just past the arrival at 1.5 s.
    Run(0.35f);
    EXPECT_FALSE(move->gameObject()->activeSelf());
    EXPECT_EQ(pool->RemainPoolCnt(), 2);
}

TEST_F(ParticleMoveTest, FlightWithoutLiveParticlesEndsAtItsFirstStep) {
    ParticleMove* move = Launch(0);
    // One frame short of the delay, so the next step is the first one to find no live particles.
    Run(1.f - kDt);
    EXPECT_TRUE(move->gameObject()->activeSelf());
    Step(kDt);
    EXPECT_FALSE(move->gameObject()->activeSelf());
    EXPECT_EQ(pool->RemainPoolCnt(), 2);
}

TEST_F(ParticleMoveTest, ScaledFlightFreezesDuringAPauseUnscaledDoesNot) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        ParticleMove* move = Launch(3, unscaled);
        Time::SetTimeScale(0.f);
        // Two seconds cover the delay and the flight, 1.5 s together. Only the flight on unscaled
        // time can finish while the scale is 0.
        Run(2.f);
        EXPECT_EQ(move->gameObject()->activeSelf(), !unscaled);
        Time::SetTimeScale(1.f);
        Run(2.f);
        EXPECT_FALSE(move->gameObject()->activeSelf());
    }
}

TEST_F(ParticleMoveTest, FlightNeedsAPoolAndATargetUnlessUnpooled) {
    // The last argument withholds the target, so activation neither starts the delay nor plays the
    // sound.
    ParticleMove* idle = Launch(3, false, false);
    Run(3.f);
    EXPECT_TRUE(idle->gameObject()->activeSelf()) << "no target: nothing happens";
    EXPECT_EQ(Plays("DropCoin"), 0);

    // An unpooled flight runs with its authored target and is only deactivated at the end.
    idle->gameObject()->SetActive(false);
    // The same object is set up again while inactive, because the flight decides on activation
    // whether it may run.
    idle->notPool = true;
    idle->targetTr = target;
    idle->objPool = nullptr;
    idle->gameObject()->SetActive(true);
    int before = pool->RemainPoolCnt();
    Run(3.f);
    EXPECT_EQ(Plays("DropCoin"), 1);
    EXPECT_FALSE(idle->gameObject()->activeSelf());
    // The flight was popped and never returned, so the count must not rise when it ends.
    EXPECT_EQ(pool->RemainPoolCnt(), before);
}
