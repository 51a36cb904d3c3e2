// One rendered frame under load: 2,000 sprites, 60 planet pieces of 256 × 256 pixels that each lose a hole
// every frame (written to their pixel array, then SetPixels and Apply of the dirty rectangle, as the pieces
// do), and 500 live particles. On the headless software target and, with a display, in the window.
// The goal scene: a full-screen background, 8 holed pieces (losing a hole each frame too) and 3,000
// sprites, on the software target with one rasterizing thread and with the default number.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PlanetArt.h"
#include "content/art/ShipArt.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr int kPieceSize = 256;

struct Load {
    int sprites = 2000, pieces = 60, particles = 500;
    bool background = false;
    int prePunched = 0;  // holes each piece has before the first frame
};
constexpr Load kHeavy{};
constexpr Load kGoal{.sprites = 3000, .pieces = 8, .particles = 0, .background = true, .prePunched = 40};

struct Piece {
    std::shared_ptr<Texture> texture;
    std::vector<Color32> live, pristine;
    int holes = 0;
};

class Scene {
  public:
    explicit Scene(bool window, Load load = kHeavy, int threads = 0) {
        Log::SetQuiet(true);
        Application::SetHeadless(!window);
        Random::InitState(1);
        engine_ = std::make_unique<Engine>();
        rs_ = &engine_->System<RenderSystem>();
        if (window && !rs_->OpenWindow()) {
            ok_ = false;
            return;
        }
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->gameObject()->tag = "MainCamera";
        cam->orthographicSize = 9.6f;  // the 1920-pixel reference height at 100 pixels per unit
        cam->transform()->SetPosition({0, 0, -10});
        if (threads > 0) rs_->SetRasterThreads(threads);
        const float halfW = 9.6f * rs_->width() / rs_->height(), halfH = 9.6f;
        if (load.background) {
            auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
            bg->sprite = Sprite::Create(Texture::Create(1080, 1920, Color32{20, 24, 60, 255}));
            bg->sortingOrder = -10;
        }

        std::vector<std::shared_ptr<Sprite>> looks = {
            Sprite::Create(ShipArt::Ship(64, ShipKind::Fighter, Palette::Red, 1)),
            Sprite::Create(ShipArt::Ship(48, ShipKind::Interceptor, Palette::Violet, 2)),
            Sprite::Create(IconArt::Icon(32, IconShape::Star, Palette::Gold, "S")),
            Sprite::Create(EffectArt::Dot(24, Palette::Cyan)),
        };
        for (int i = 0; i < load.sprites; ++i) {
            auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
            sr->sprite = looks[i % looks.size()];
            sr->sortingOrder = i % 3;
            sr->transform()->SetPosition({Random::Range(-halfW, halfW), Random::Range(-halfH, halfH), 0});
            sr->transform()->SetRotation(Random::Range(0.f, 360.f));
        }
        for (int i = 0; i < load.pieces; ++i) {
            Piece p;
            p.texture = PlanetArt::Disc(kPieceSize, static_cast<PlanetLook>(i % 6), static_cast<uint32_t>(i));
            p.live = p.pristine = p.texture->GetPixels();
            auto* sr = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Create(p.texture);
            sr->transform()->SetPosition(
                {-halfW + 1.3f + (i % 6) * 1.65f, -halfH + 1.3f + (i / 6) * 1.85f, 0});
            pieces_.push_back(std::move(p));
        }
        for (int i = 0; i < load.prePunched; ++i) PunchHoles();
        auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.f;
        ps->startLifetime = {1e6f, 1e6f};
        ps->startSpeed = {0.f, 2.f};
        ps->startSize = {0.05f, 0.2f};
        ps->shapeRadius = 8.f;
        ps->Emit(load.particles);
        engine_->Step(1.f / 60.f);
    }

    bool ok() const { return ok_; }
    RenderSystem& rs() { return *rs_; }

    // Every piece loses a disc of pixels, then publishes its array.
    void PunchHoles() {
        for (Piece& p : pieces_) {
            if (++p.holes > 100) {
                p.live = p.pristine;
                p.holes = 0;
            }
            const int cx = Random::Range(20, kPieceSize - 20), cy = Random::Range(20, kPieceSize - 20), r = 6;
            for (int y = -r; y <= r; ++y)
                for (int x = -r; x <= r; ++x)
                    if (x * x + y * y <= r * r) p.live[(cx + x) + (cy + y) * kPieceSize] = Color32{};
            p.texture->SetPixels(p.live);
            p.texture->Apply();
        }
    }

    void Frame(bool window) {
        PunchHoles();
        if (window) {
            rs_->PumpWindowEvents();
            engine_->Step(1.f / 60.f);  // a window draws and presents every frame
        } else {
            engine_->Step(1.f / 60.f);
            benchmark::DoNotOptimize(rs_->DrawNow().pixels().data());
        }
    }

  private:
    std::unique_ptr<Engine> engine_;
    RenderSystem* rs_ = nullptr;
    std::vector<Piece> pieces_;
    bool ok_ = true;
};

void Run(benchmark::State& state, bool window, Load load = kHeavy, int threads = 0) {
    Scene scene(window, load, threads);
    if (!scene.ok()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    for (auto _ : state) scene.Frame(window);
    state.counters["drawn"] = scene.rs().lastDrawCount();
    state.counters["pixels"] = scene.rs().width() * scene.rs().height();
}

void BM_FrameSoftwareTarget(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_FrameSoftwareTarget)->Unit(benchmark::kMillisecond);

void BM_FrameWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display");
        return;
    }
    Run(state, true);
}
BENCHMARK(BM_FrameWindow)->Unit(benchmark::kMillisecond);

void BM_GoalFrame(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    Run(state, false, kGoal, threads);
    state.SetLabel(threads > 0 ? "one thread" : "default threads");
}
BENCHMARK(BM_GoalFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The hole punching alone: SetPixels over each piece's whole array and Apply of its dirty rectangle.
void BM_HolesOnly(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) scene.PunchHoles();
}
BENCHMARK(BM_HolesOnly)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
