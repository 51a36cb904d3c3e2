// Start-up: the game's content registered (art, sounds, templates and scenes) and the first frame of
// "Boot" stepped headless, once per process as a player starts the game (what is made once is kept).
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class Start : public HeadlessFixture {
  public:
    Start() { SetUp(); }
    ~Start() override {
        TearDown();
        SceneManager::ClearRegistry();
    }
    void TestBody() override {}
    void FirstFrame() {
        RegisterContent();
        SceneManager::LoadScene("Boot");
        engine->Step(1.f / 60.f);
    }
};

void BM_FirstFrame(benchmark::State& state) {
    Start start;
    for (auto _ : state) start.FirstFrame();
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
