// How many times faster than real time an endless run plays headless: the real "Main" scene on a fresh
// data folder, ten minutes of an endless run played by the long-run scenario's scripted player (the
// starting loadout fires by itself, the planet flies to the pickups and comes back each time it dies), frames
// of 1/60 s, through every level to the last. The scene's load and the endless start are outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "engine/core/Core.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/EndlessRunDriver.h"
#include "tests/support/HeadlessFixture.h"

namespace {
constexpr float kDt = 1.f / 60.f;
constexpr float kRunSeconds = 600.f;

// The scenario tests' headless fixture (fresh engine, seeded random, temporary data folder), held open.
class Run : public HeadlessFixture {
  public:
    Run() {
        SetUp();
        RegisterContent();
        LoadMainAsReturningPlayer();
        engine->Step(kDt);
        run_ = std::make_unique<EndlessRunDriver>(*engine);
        run_->Start();
    }
    ~Run() override {
        run_.reset();
        TearDown();
        SceneManager::ClearRegistry();
    }
    void TestBody() override {}

    void Frame() { run_->Frame(kDt); }
    int level() const {
        ScoreMgr_Infinity* s = ScoreMgr_Infinity::Instance();
        return s ? s->GetLevel() : -1;
    }
    size_t objects() const { return run_->Objects(); }

  private:
    std::unique_ptr<EndlessRunDriver> run_;
};

void BM_TenMinuteEndlessRun(benchmark::State& state) {
    Run run;
    const int frames = static_cast<int>(kRunSeconds / kDt);
    for (auto _ : state)
        for (int i = 0; i < frames; ++i) run.Frame();
    state.counters["times_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kRunSeconds, benchmark::Counter::kIsRate);
    state.counters["level"] = run.level();
    state.counters["objects"] = static_cast<double>(run.objects());
}
BENCHMARK(BM_TenMinuteEndlessRun)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
