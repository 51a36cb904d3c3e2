/*
 * Checks a particle system's emission, ageing, motion, seeding and drawing. MakeSystem returns a
 * quiet system whose particles stand still and live 10 seconds, so each test switches on just the
 * behaviour it measures. Most tests then step it by hand through Run or Simulate, while one lets
 * the engine's frames drive it under the time scale. Results are read as particle counts, as
 * copies from GetParticles, or as pixels of a captured frame.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace {
class ParticleSystemTest : public RenderFixture {
  protected:
    // A system that only emits when told: no rate, long lives.
    ParticleSystem* MakeSystem() {
        auto* ps = MakeObject("Effect")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.f;
        ps->startLifetime = {10.f, 10.f};
        ps->startSpeed = {0.f, 0.f};
        return ps;
    }
    // Steps of 1/16 s: exact in binary, so emission counts are exact too.
    static void Run(ParticleSystem* ps, float seconds, float dt = 1.f / 16.f) {
        // The small margin keeps rounding in t from adding a step. A time that is no multiple of
        // dt rounds up: 0.6 s at 1/16 takes 10 steps, 0.625 s.
        for (float t = 0; t < seconds - 1e-4f; t += dt) ps->Simulate(dt);
    }
};
}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBursts) {
    auto* ps = MakeSystem();
    ps->rateOverTime = 16.f;
    ps->bursts = {{0.f, 5}, {0.5f, 3}};
    Run(ps, 0.125f);
    // The burst of 5 at time 0 plus 16 × 0.125 = 2 from the rate. The later counts are running
    // totals, as nothing dies within 10 s.
    EXPECT_EQ(ps->particleCount(), 5 + 2);
    Run(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 8 + 10);
    Run(ps, 0.375f);
    EXPECT_EQ(ps->particleCount(), 8 + 16);
}

TEST_F(ParticleSystemTest, LoopsRepeatBurstsAndOneShotsStop) {
    auto* loop = MakeSystem();
    loop->duration = 1.f;
    loop->bursts = {{0.f, 2}};
    Run(loop, 2.5f);
    EXPECT_EQ(loop->particleCount(), 6);  // at 0, 1 and 2 s
    EXPECT_TRUE(loop->isEmitting());

    auto* once = MakeSystem();
    once->looping = false;
    once->duration = 1.f;
    once->rateOverTime = 10.f;
    Run(once, 3.f);
    // Emission ends with the 1 s duration, so the other 2 s add nothing to 10 × 1.
    EXPECT_EQ(once->particleCount(), 10);
    EXPECT_FALSE(once->isEmitting());
}

TEST_F(ParticleSystemTest, ParticlesAgeOutAndStopLetsThemFinish) {
    auto* ps = MakeSystem();
    ps->startLifetime = {1.f, 1.f};
    ps->rateOverTime = 50.f;
    Run(ps, 1.f);
    const int live = ps->particleCount();
    EXPECT_NEAR(live, 50, 1);
    ps->Stop();
    // A stopped system still counts as alive while it has particles left.
    EXPECT_TRUE(ps->IsAlive());
    Run(ps, 0.5f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), live);
    // This brings the time since Stop to 0.5 + 0.625 = 1.125 s, past the 1 s life of even the
    // youngest particle.
    Run(ps, 0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LiveParticlesAreReadAndWrittenBack) {
    auto* ps = MakeSystem();
    ps->Emit(4);
    std::vector<Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 4);
    for (size_t i = 0; i < parts.size(); ++i) parts[i].position = {static_cast<float>(i), 1.f, 0.f};
    parts[3].remainingLifetime = 0.f;  // leaves at the next step
    ps->SetParticles(parts);
    std::vector<Particle> back;
    ps->GetParticles(back);
    // Writing back a particle with no life left does not remove it; only the next step does,
    // taking the count from 4 to 3.
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[2].position, (Vector3{2, 1, 0}));
    ps->Simulate(0.02f);
    EXPECT_EQ(ps->particleCount(), 3);
    // Count limits and the cap.
    ps->SetParticles(parts, 2);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->maxParticles = 1;
    // All four are offered again, but maxParticles also caps what is written back.
    ps->SetParticles(parts);
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleSystemTest, GravityPullsDownInWorldSpace) {
    auto* ps = MakeSystem();
    ps->gravityModifier = 1.f;
    ps->transform()->SetRotation(90.f);  // local space turned: gravity must still point down the screen
    ps->Emit(1);
    // Finer steps keep the integration error in the fall near 9.81 / 64 / 2 = 0.08, within the 0.1
    // allowed below; steps of 1/16 s would miss by about 0.31.
    Run(ps, 1.f, 1.f / 64.f);
    std::vector<Particle> p;
    ps->GetParticles(p);
    ASSERT_EQ(p.size(), 1u);
    // Particles are held in local space, so velocity and position are turned back to world space
    // before comparing.
    Vector2 worldVelocity = ps->transform()->TransformDirection(Vector2(p[0].velocity));
    EXPECT_NEAR(worldVelocity.x, 0.f, 1e-3f);
    EXPECT_NEAR(worldVelocity.y, -9.81f, 1e-2f);
    Vector3 at = ps->transform()->TransformPoint(p[0].position);
    EXPECT_NEAR(at.y, -9.81f / 2.f, 0.1f);
}

TEST_F(ParticleSystemTest, StepsInLateUpdateWithScaledTime) {
    auto* ps = MakeSystem();
    ps->rateOverTime = 10.f;
    Advance(1.f);
    const int count = ps->particleCount();
    EXPECT_NEAR(count, 10, 1);
    Time::SetTimeScale(0.f);
    Advance(1.f);
    EXPECT_EQ(ps->particleCount(), count);
    // The scale is set through a static call, not on this system, so it is put back to 1.
    Time::SetTimeScale(1.f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnActivation) {
    auto* ps = MakeSystem();
    ps->Emit(3);
    ps->Stop();
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isEmitting());
    // Activation clears the three old particles as well as undoing Stop, and a zero rate adds no
    // new ones.
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndGameRandomUntouched) {
    auto draw = [&](uint32_t seed) {
        auto* ps = MakeSystem();
        ps->randomSeed = seed;
        ps->startSpeed = {1.f, 3.f};
        ps->shapeRadius = 0.5f;
        ps->Emit(5);
        std::vector<Particle> p;
        ps->GetParticles(p);
        return p;
    };
    Random::InitState(7);
    float before = Random::value();
    // Rewinds the game's generator: if a draw took even one number from it, the next value would
    // no longer equal the first one after seeding.
    Random::InitState(7);
    auto a = draw(42), b = draw(42), c = draw(43);
    EXPECT_EQ(Random::value(), before);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
    }
    EXPECT_NE(a[0].velocity, c[0].velocity);
}

TEST_F(ParticleSystemTest, DrawsParticlesWithColourOverLife) {
    auto* ps = MakeSystem();
    ps->startLifetime = {2.f, 2.f};
    ps->startSize = {0.2f, 0.2f};
    ps->colorOverLifetime = {true, Color::white(), Color::black()};
    ps->Emit(1);
    ps->Simulate(1.f);
    Image f = rs().CaptureFrame();
    // Halfway through a 2 s life, white to black gives 127.5 a channel, hence the tolerance of 1.
    EXPECT_TRUE(Near(At(f, 50, 100), {128, 128, 128, 255}));
    // A size of 0.2 is 20 pixels, y 90 to 110 around the centre, so row 111 is just outside.
    EXPECT_EQ(At(f, 50, 111), kBackground);
    Bounds b = ps->bounds();
    EXPECT_NEAR(b.size().x, 0.2f, 1e-5f);
}
