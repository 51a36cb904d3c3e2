// What drills cost per physics step: a drill inside a planet piece blasts (and holes the piece) at every
// step it spends in solid pixels. Twenty drills crawl at once through the middle of a Biggest planet of the
// real content (their layer budget made endless, so none stops) at a launcher's speed, one physics step
// per iteration, beside twenty plain blasts set off at the same places (moved on as far as a step would)
// once per iteration. Every ten steps, outside the timing, a fresh planet takes the old one's place and the
// drills start over; "drill_blasts_per_step" says how many of the drills' steps were in solid pixels (a blast
// each).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/Content.h"
#include "core/framework/PoolMgr.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/Shooter.h"
#include "weapons/missiles/DrillMissile.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {
constexpr int kDrills = 20;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 9.f;  // a drill launcher's shot at full drag, world units per second
constexpr int kLap = 10;       // steps a drill takes to cross the planet's middle

class Field : public HeadlessFixture {
  public:
    Field() {
        SetUp();
        RegisterContent();
        GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
        const Template* launcher = Resources::Load("Prefabs/Shooters/DrillMissileShooter");
        GameObject* made = launcher ? Instantiate(*launcher) : nullptr;
        drillShooter_ = made ? made->GetComponent<Shooter>() : nullptr;
        if (drillShooter_) {
            drillShooter_->Setting(std::make_shared<ShooterInfo>("DrillMissileShooter", "Shooter", 0,
                                                                 Info(7.f, 2.f, 14.f, 0.4f, -1.f)),
                                   false);
            drillShooter_->Init();
        }
        MakePlanet();
        engine->Step(kStep);
    }
    ~Field() override {
        TearDown();
        SceneManager::ClearRegistry();
    }
    void TestBody() override {}
    bool ok() const { return drillShooter_ && planet_; }

    // Twenty drills in a row across the outer ring, crawling upwards through it.
    void Launch() {
        for (int i = 0; i < kDrills; ++i) {
            GameObject* go = drillShooter_->missilePool->Pop();
            auto* drill = go->GetComponent<DrillMissile>();
            drill->shooter = drillShooter_;
            drill->missilePool = drillShooter_->missilePool;
            drill->addPenetrateNum = 1 << 28;
            go->SetActive(true);
            go->transform()->SetPosition({-0.95f + 0.1f * static_cast<float>(i), -1.1f, 0.f});
            drill->rigidbody2D->gravityScale = 0.f;
            drill->rigidbody2D->velocity = {0.f, kSpeed};
            drills_.push_back(drill);
        }
    }
    // Solid steps dug so far by the drills in play.
    int Dug() const {
        int n = 0;
        for (DrillMissile* d : drills_) n += d->currentPenetrateNum;
        return n;
    }
    void Restore() {
        for (DrillMissile* d : drills_) d->OutOfScreenInit();
        drills_.clear();
        if (planet_) Destroy(planet_->gameObject());
        engine->Step(kStep);
        MakePlanet();
    }
    // A fresh planet in the middle; its core stays whole, so that it lives through a lap.
    void MakePlanet() {
        GameObject* go =
            Instantiate(*Resources::Load("Prefabs/EnemyPlanets/Biggest_Default"), {0.f, 0.f, 0.f}, 0.f);
        planet_ = go ? go->GetComponent<Planet>() : nullptr;
        if (!planet_) return;
        for (Destructible* piece : planet_->destructibles) piece->invincibility = false;
        for (const auto& core : planet_->centerPlanet)
            if (core) core->invincibility = true;
    }
    void StepPhysics() { engine->Step(kStep); }
    // Twenty blasts at the drills' places, each drill moved on as far as a physics step would.
    void Blasts() {
        for (DrillMissile* d : drills_) {
            d->transform()->SetPosition(d->transform()->position() + Vector3{0.f, kSpeed * kStep, 0.f});
            d->detectMissileCollision->Explosion();
        }
    }
    std::vector<DrillMissile*> drills_;

  private:
    Shooter* drillShooter_ = nullptr;
    Ref<Planet> planet_;
};

// Runs `work` once per iteration over twenty fresh drills, a fresh planet every lap outside the timing.
template <class Work>
void OverDrills(benchmark::State& state, Work work) {
    Field field;
    if (!field.ok()) {
        state.SkipWithError("no drill template or planet");
        return;
    }
    field.Launch();
    int steps = 0;
    double dug = 0;
    for (auto _ : state) {
        work(field);
        if (++steps % kLap == 0) {
            state.PauseTiming();
            dug += field.Dug();
            field.Restore();
            field.Launch();
            state.ResumeTiming();
        }
    }
    state.counters["drill_blasts_per_step"] = steps > 0 ? dug / steps : 0.;
}

void BM_TwentyDrillsPerPhysicsStep(benchmark::State& state) {
    OverDrills(state, [](Field& f) { f.StepPhysics(); });
}
BENCHMARK(BM_TwentyDrillsPerPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_TwentyPlainBlastsPerStep(benchmark::State& state) {
    OverDrills(state, [](Field& f) { f.Blasts(); });
}
BENCHMARK(BM_TwentyPlainBlastsPerStep)->Unit(benchmark::kMicrosecond);

// The same world's physics step with the planet alone, for what the drills add.
void BM_PhysicsStepWithoutDrills(benchmark::State& state) {
    Field field;
    if (!field.ok()) {
        state.SkipWithError("no planet");
        return;
    }
    for (auto _ : state) field.StepPhysics();
}
BENCHMARK(BM_PhysicsStepWithoutDrills)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
