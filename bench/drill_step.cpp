// What drills cost per physics step: a drill inside a planet piece blasts (and holes the piece) at every
// step it spends in solid pixels. Twenty drills crawl at once through the middle of a Biggest planet of the
// real content (their layer budget made endless, so none stops), one physics step per iteration, beside
// twenty plain blasts of the same missiles set off in the same piece once per iteration. The piece is made
// whole again outside the timing whenever the drills have cleared their lane.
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
        GameObject* planet =
            Instantiate(*Resources::Load("Prefabs/EnemyPlanets/Biggest_Default"), {0.f, 0.f, 0.f}, 0.f);
        planet_ = planet ? planet->GetComponent<Planet>() : nullptr;
        if (planet_)
            for (Destructible* piece : planet_->destructibles) {
                piece->invincibility = false;
                whole_.push_back(piece->colorArr);
            }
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
            go->transform()->SetPosition({-1.9f + 0.2f * static_cast<float>(i), -2.f, 0.f});
            drill->rigidbody2D->gravityScale = 0.f;
            drill->rigidbody2D->velocity = {0.f, 0.5f};
            drills_.push_back(drill);
        }
    }
    void Restore() {
        for (size_t i = 0; i < planet_->destructibles.size(); ++i) {
            Destructible* piece = planet_->destructibles[i];
            piece->colorArr = whole_[i];
        }
        for (DrillMissile* d : drills_) d->OutOfScreenInit();
        drills_.clear();
        engine->Step(kStep);
    }
    void StepPhysics() { engine->Step(kStep); }
    // Twenty blasts at the drills' places, each drill moved on as far as a physics step would.
    void Blasts() {
        for (DrillMissile* d : drills_) {
            d->transform()->SetPosition(d->transform()->position() + Vector3{0.f, 0.5f * kStep, 0.f});
            d->detectMissileCollision->Explosion();
        }
    }
    std::vector<DrillMissile*> drills_;

  private:
    Shooter* drillShooter_ = nullptr;
    Planet* planet_ = nullptr;
    std::vector<std::vector<Color32>> whole_;
};

void BM_TwentyDrillsPerPhysicsStep(benchmark::State& state) {
    Field field;
    if (!field.ok()) {
        state.SkipWithError("no drill template or planet");
        return;
    }
    field.Launch();
    int steps = 0;
    for (auto _ : state) {
        field.StepPhysics();
        if (++steps % 150 == 0) {
            state.PauseTiming();
            field.Restore();
            field.Launch();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TwentyDrillsPerPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_TwentyPlainBlastsPerStep(benchmark::State& state) {
    Field field;
    if (!field.ok()) {
        state.SkipWithError("no drill template or planet");
        return;
    }
    field.Launch();
    int steps = 0;
    for (auto _ : state) {
        field.Blasts();
        if (++steps % 150 == 0) {
            state.PauseTiming();
            field.Restore();
            field.Launch();
            state.ResumeTiming();
        }
    }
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
