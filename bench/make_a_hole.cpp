// Cost of one hole in a 256 × 256 planet piece at the radii the game uses (8, 32 and 64 texels), beside the
// floor any implementation pays: a plain loop that clears the same disc of pixels and nothing else. Each
// hole falls where no earlier one did: the holes go round a grid of centres on a few copies of the pixels,
// and only when every centre of every copy is used does the timer stop while the squares around them are
// made whole again. The already-clear case holes a piece whose discs were cleared beforehand (only the
// solid test runs). Also the solid-pixel tests one missile contact runs: the three leading points when it
// begins, the collider's disc while it lasts, on a solid spot (first pixel answers) and on a cleared one
// (the whole disc read).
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

// The centres of non-overlapping discs of radius r in the piece, and the copies of the pixels they go
// round: a lap holes every centre of every copy once.
struct Laps {
    static constexpr int kCopies = 8;
    std::vector<std::array<int, 2>> centres;
    int r;

    explicit Laps(int radius) : r(radius) {
        const int cell = 2 * r + 1, across = std::max(1, kSize / cell);
        for (int y = 0; y < across; ++y)
            for (int x = 0; x < across; ++x) centres.push_back({x * cell + r, y * cell + r});
    }

    // Makes the squares around every centre of `pixels` whole again from `pristine`.
    template <class P>
    void Restore(std::vector<P>& pixels, const std::vector<P>& pristine) const {
        for (auto [cx, cy] : centres)
            for (int y = std::max(0, cy - r); y <= std::min(kSize - 1, cy + r); ++y) {
                const int x0 = std::max(0, cx - r), x1 = std::min(kSize - 1, cx + r);
                std::copy(pristine.begin() + y * kSize + x0, pristine.begin() + y * kSize + x1 + 1,
                          pixels.begin() + y * kSize + x0);
            }
    }
};

// Holes copies of a piece at the radius of the argument; on already-clear discs when `clear`.
void HoleLaps(benchmark::State& state, bool clear) {
    Log::SetQuiet(true);
    Engine engine;
    Destructible* piece = MakePiece();
    const int r = static_cast<int>(state.range(0));
    const Laps laps(r);
    const float range = Range(r);
    auto at = [](std::array<int, 2> c) {
        return Vector2{(static_cast<float>(c[0]) + 0.5f - kSize / 2) / 100.f,
                       (static_cast<float>(c[1]) + 0.5f - kSize / 2) / 100.f};
    };
    const std::vector<Color32> pristine = piece->originColorArr;
    if (clear) {
        for (auto c : laps.centres) {
            piece->invincibility = false;
            piece->MakeAHole(at(c), range);
        }
    }
    // Clear discs stay clear: the piece's own pixels serve every lap.
    std::vector<std::vector<Color32>> copies(clear ? 1 : Laps::kCopies, piece->colorArr);
    size_t copy = 0, centre = 0;
    for (auto _ : state) {
        if (centre == laps.centres.size()) {
            centre = 0;
            if (++copy == copies.size()) {
                copy = 0;
                if (!clear) {
                    state.PauseTiming();
                    for (auto& c : copies) laps.Restore(c, pristine);
                    state.ResumeTiming();
                }
            }
        }
        piece->colorArr.swap(copies[copy]);
        piece->invincibility = false;
        piece->MakeAHole(at(laps.centres[centre++]), range);
        benchmark::DoNotOptimize(piece->colorArr.data());
        piece->colorArr.swap(copies[copy]);
    }
    state.SetLabel(clear ? "already clear" : "solid");
}

void BM_MakeAHole(benchmark::State& state) {
    HoleLaps(state, false);
}
BENCHMARK(BM_MakeAHole)->Arg(8)->Arg(32)->Arg(64);

void BM_MakeAHoleAlreadyClear(benchmark::State& state) {
    HoleLaps(state, true);
}
BENCHMARK(BM_MakeAHoleAlreadyClear)->Arg(8)->Arg(32)->Arg(64);

// The floor: the same discs (row spans of i² + j² within the rounded radius) zeroed in a plain array, going
// round the same centres and copies.
void BM_ClearDiscFloor(benchmark::State& state) {
    const int r = static_cast<int>(state.range(0));
    const Laps laps(r);
    const std::vector<uint32_t> pristine(kSize * kSize, 0xff5a78b4u);
    std::vector<std::vector<uint32_t>> copies(Laps::kCopies, pristine);
    std::vector<int> reach(r + 1);
    for (int j = 0; j <= r; ++j)
        reach[j] = j == 0 ? r : static_cast<int>(std::sqrt(static_cast<double>(r) * r - j * j + j - 1));
    size_t copy = 0, centre = 0;
    for (auto _ : state) {
        if (centre == laps.centres.size()) {
            centre = 0;
            if (++copy == copies.size()) {
                state.PauseTiming();
                for (auto& c : copies) laps.Restore(c, pristine);
                copy = 0;
                state.ResumeTiming();
            }
        }
        std::vector<uint32_t>& pixels = copies[copy];
        const auto [cx, cy] = laps.centres[centre++];
        for (int y = std::max(0, cy - r); y <= std::min(kSize - 1, cy + r); ++y) {
            const int k = reach[std::abs(y - cy)];
            const int x0 = std::max(0, cx - k), x1 = std::min(kSize - 1, cx + k);
            std::fill(pixels.begin() + y * kSize + x0, pixels.begin() + y * kSize + x1 + 1, 0u);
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
