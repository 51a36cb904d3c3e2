// Cost of one hole in a 256 × 256 planet piece at the radii the game uses (8, 32 and 64 texels), beside the
// floor any implementation pays: a plain loop that clears the same disc of pixels and nothing else. The
// piece is made whole again between holes, outside the timing, so every hole clears solid pixels. Also
// the solid-pixel tests one missile contact runs: the three leading points when it begins, the collider's
// disc while it lasts, on a solid spot (first pixel answers) and on a cleared one (the whole disc read).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/planet/Destructible.h"

namespace {
constexpr int kSize = 256;

Destructible* MakePiece() {
    // The hole's sound, silent: its real-time guard then drops the repeats, as in a burst of hits.
    ShooterAudioMgr::Instance()->soundDic["CollisionMissile"] = ShooterAudio{};
    auto texture = Texture::Create(kSize, kSize, Color32{180, 120, 90, 255});
    GameObject* go = GameObject::Create("Piece");
    go->tag = "EnemyDestructible";
    go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(texture, 100.f);
    auto* piece = go->AddComponent<Destructible>();
    piece->invincibility = false;
    return piece;
}

// World units of a radius in texels (100 texels per unit).
float Range(int texels) {
    return static_cast<float>(texels) / 100.f;
}

void BM_MakeAHole(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    Destructible* piece = MakePiece();
    const float range = Range(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        piece->colorArr = piece->originColorArr;
        piece->invincibility = false;
        state.ResumeTiming();
        piece->MakeAHole({0.f, 0.f}, range);
        benchmark::DoNotOptimize(piece->colorArr.data());
    }
}
BENCHMARK(BM_MakeAHole)->Arg(8)->Arg(32)->Arg(64);

// The floor: the same disc (row spans of i² + j² within the rounded radius) zeroed in a plain byte array.
void BM_ClearDiscFloor(benchmark::State& state) {
    const int r = static_cast<int>(state.range(0));
    const int c = kSize / 2;
    std::vector<uint32_t> pristine(kSize * kSize, 0xff5a78b4u), pixels = pristine;
    std::vector<int> reach(r + 1);
    for (int j = 0; j <= r; ++j)
        reach[j] = j == 0 ? r : static_cast<int>(std::sqrt(static_cast<double>(r) * r - j * j + j - 1));
    for (auto _ : state) {
        state.PauseTiming();
        pixels = pristine;
        state.ResumeTiming();
        for (int y = c - r; y <= c + r; ++y) {
            int k = reach[std::abs(y - c)];
            std::fill(pixels.begin() + y * kSize + (c - k), pixels.begin() + y * kSize + (c + k) + 1, 0u);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ClearDiscFloor)->Arg(8)->Arg(32)->Arg(64);

// One contact's tests with a missile collider of radius 0.07 (7 texels): over solid pixels the first
// sample answers; over a cleared crater every sample is read before the answer is no.
void BM_ContactTests(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    Destructible* piece = MakePiece();
    const bool cleared = state.range(0) != 0;
    if (cleared) piece->MakeAHole({0.f, 0.f}, Range(20));
    GameObject* missile = GameObject::Create("Missile");
    auto* collider = missile->AddComponent<CircleCollider2D>();
    collider->radius = 0.07f;
    const std::array<Vector2, 3> points{Vector2{-0.07f, 0.f}, Vector2{0.f, 0.f}, Vector2{0.07f, 0.f}};
    for (auto _ : state) {
        bool begins = piece->IsNotDestroyPoints(points);
        bool lasts = piece->IsNotDestroyArea(collider);
        bool wide = piece->IsNotDestroyArea(Vector3{0.f, 0.f, 0.f}, 0.25f);
        benchmark::DoNotOptimize(begins);
        benchmark::DoNotOptimize(lasts);
        benchmark::DoNotOptimize(wide);
    }
    state.SetLabel(cleared ? "over a crater" : "over solid pixels");
}
BENCHMARK(BM_ContactTests)->Arg(0)->Arg(1);

}  // namespace
BENCHMARK_MAIN();
