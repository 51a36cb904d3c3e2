// Cost of the frame loop itself: components with Update and live routines, no rendering or physics.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {
// One addition per Update, so that the measured time is mostly the engine's cost of reaching each
// component.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

struct Ticker : Component {
    int ticks = 0;
    // Never finishes by itself; it suspends on every pass, and `ticks` counts the resumes.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

void BM_FrameWithComponents(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    const int components = static_cast<int>(state.range(0));
    for (int i = 0; i < components; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
    // One step before the timing keeps first-frame work out of the result.
    engine.Step(1.f / 60.f);
    for (auto _ : state) engine.Step(1.f / 60.f);
    // The rate flag divides the count by the elapsed time and the invert flag turns that over,
    // giving seconds per component and frame: 200 µs for 10000 components is shown as 20n.
    state.counters["ns_per_component_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * components,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutines(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    const int routines = static_cast<int>(state.range(0));
    auto* t = GameObject::Create("Ticker")->AddComponent<Ticker>();
    // All routines belong to one component and share its `ticks`, so the figure reflects resuming
    // coroutines rather than visiting many components.
    for (int i = 0; i < routines; ++i) t->StartRoutine(t->Tick());
    engine.Step(1.f / 60.f);
    for (auto _ : state) engine.Step(1.f / 60.f);
    // Inverted as above: 50 µs for 1000 routines is 50 ns per resume.
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * routines,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The load the game is sized for: both at once.
void BM_FrameMixed(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    // The same counts as the two benchmarks above, so this frame time can be set against their
    // sum.
    for (int i = 0; i < 10000; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
    auto* t = GameObject::Create("Ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 1000; ++i) t->StartRoutine(t->Tick());
    engine.Step(1.f / 60.f);
    for (auto _ : state) engine.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameMixed)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
