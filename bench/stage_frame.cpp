// How many times faster than real time a numbered stage plays headless: the real "Main" scene on a fresh
// data folder, the first stage with the starting single-missile shooter, frames of 1/60 s. A typical stage
// is played by the scripted player the scenario tests use (it aims at the nearest planet); the volley case
// keeps about 400 of the player's missiles in flight on top, launched from the muzzle in every direction.
// A stage that ends is started again outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "content/prefabs/Prefabs.h"
#include "core/catalogue/JsonParser.h"
#include "core/framework/ObjectPool.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Core.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/shooters/SingleMissileShooter.h"

namespace {
constexpr float kDt = 1.f / 60.f;
constexpr int kVolley = 400;

// The scenario tests' headless fixture (fresh engine, seeded random, temporary data folder), held open.
class Stage : public HeadlessFixture {
  public:
    Stage() {
        SetUp();
        RegisterContent();
        LoadMainAsReturningPlayer();
        engine->Step(kDt);

        auto* parser = GameObject::Create("Catalogue")->AddComponent<JsonParser>();
        std::shared_ptr<ShooterInfo> single;
        for (auto& info : parser->GetShooterInfo("Shooter", 0, "Shooter_Main"))
            if (info->fileName == "SingleMissileShooter") single = info;
        GameObject* skin = GameObject::Find("MyPlanet/Skin");
        if (!single || !skin) return;
        auto* loadout = skin->transform()->Find("Shooters_1")->GetComponent<ShooterEquipmentMgr>();
        loadout->Equip(single, false, 0);
        shooter_ = dynamic_cast<SingleMissileShooter*>(loadout->main->shooter.get());
        StageMgr::Instance()->currentStageNum = 0;
        ButtonClick_UI::Instance()->StartButtonClicked();
        player_ = std::make_unique<ScriptedPlayer>(
            *engine, ScriptedPlayer::Style::AimAtNearestPlanet, 0.9f,
            ScriptedPlayer::Ballistics{Prefabs::SingleMissileLaunchSpeed(), Prefabs::SingleMissileGravity()});
    }
    ~Stage() override {
        player_.reset();
        TearDown();
        SceneManager::ClearRegistry();
    }
    void TestBody() override {}

    bool ok() const { return shooter_.get() != nullptr; }
    bool over() const {
        StageMgr* s = StageMgr::Instance();
        return !s || s->endStage;
    }

    // Launches missiles until `count` are out of the pool (at most a tenth of them in one frame).
    int TopUp(int count) {
        SingleMissileShooter* s = shooter_.get();
        if (!s || !s->missilePool) return 0;
        Transform* muzzle = s->shootPoint ? s->shootPoint.get() : s->transform();
        const float keep = muzzle->rotation();
        for (int i = 0; i < count / 10 && s->missilePool->UsingPoolCnt() < count; ++i) {
            muzzle->SetRotation(Random::Range(-80.f, 80.f));
            s->ShootMissile(0.9f, false, 0.f);
        }
        muzzle->SetRotation(keep);
        return s->missilePool->UsingPoolCnt();
    }

    void Frame() {
        player_->Tick();
        engine->Step(kDt);
    }

  private:
    std::unique_ptr<ScriptedPlayer> player_;
    Ref<SingleMissileShooter> shooter_;
};

void Run(benchmark::State& state, int volley) {
    auto stage = std::make_unique<Stage>();
    if (!stage->ok()) {
        state.SkipWithError("the stage could not be started");
        return;
    }
    double inFlight = 0;
    for (auto _ : state) {
        if (stage->over()) {
            state.PauseTiming();
            stage.reset();
            stage = std::make_unique<Stage>();
            state.ResumeTiming();
        }
        if (volley > 0) inFlight += stage->TopUp(volley);
        stage->Frame();
    }
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
    if (volley > 0)
        state.counters["missiles_in_flight"] =
            benchmark::Counter(inFlight, benchmark::Counter::kAvgIterations);
}

void BM_TypicalStage(benchmark::State& state) {
    Run(state, 0);
}
BENCHMARK(BM_TypicalStage)->Unit(benchmark::kMicrosecond);

void BM_StageWithVolley(benchmark::State& state) {
    Run(state, kVolley);
}
BENCHMARK(BM_StageWithVolley)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
