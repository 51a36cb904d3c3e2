// One frame (one fixed step: logic and physics) of the real "Main" scene, headless, with 400 projectiles
// in flight among 40 enemy planets: a mix of the direct-fire kinds (volleys, seekers, devourers,
// boomerangs, chain missiles, rain and spinner carriers with their children, split carriers), beside the
// same count of single missiles. Shots are topped up from launchers placed under the planets; planets
// that die are laid out again outside the timing. Compare the two times: the ratio is the mixed kinds'
// cost over plain missiles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/catalogue/JsonParser.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/Missile.h"
#include "weapons/base/MultiPoolMissile.h"
#include "weapons/base/Shooter.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"

namespace {
constexpr float kDt = 0.02f;  // one physics step per frame
constexpr int kShots = 400;
constexpr int kPlanets = 40;

class Field : public HeadlessFixture {
  public:
    explicit Field(const std::vector<std::string>& kinds) {
        SetUp();
        RegisterContent();
        LoadMainAsReturningPlayer();
        engine->Step(kDt);
        if (GameObject* spawner = GameObject::Find("EnemyMgr")) spawner->SetActive(false);
        // A field wide enough for 40 planets.
        if (Camera* camera = Camera::main()) camera->orthographicSize = 12.f;
        auto* parser = GameObject::Create("Catalogue")->AddComponent<JsonParser>();
        for (const std::string& kind : kinds) {
            std::shared_ptr<ShooterInfo> info;
            for (const char* file : {"Shooter_Main", "Shooter_Side", "Shooter_SideBottom"})
                for (auto& i : parser->GetShooterInfo("Shooter", 0, file))
                    if (i->fileName == kind) info = i;
            GameObject* go = Instantiate(Resources::Load("Prefabs/Shooters/" + kind), {0.f, -9.f, 0.f}, 0.f);
            if (!go || !info) continue;
            auto* s = go->GetComponent<Shooter>();
            s->Setting(info, false);
            s->location = Location::Right;
            s->Init();
            shooters_.emplace_back(s);
        }
        LayOut();
    }
    ~Field() override {
        TearDown();
        SceneManager::ClearRegistry();
    }
    void TestBody() override {}
    bool ok() const { return !shooters_.empty(); }

    // Enemy planets on a grid over the upper field, as many as are missing.
    void LayOut() {
        std::erase_if(planets_, [](const Ref<GameObject>& p) { return !p || !p->activeInHierarchy(); });
        for (int i = 0; static_cast<int>(planets_.size()) < kPlanets && i < kPlanets; ++i) {
            Vector3 at{-7.f + 2.f * static_cast<float>(i % 8), -1.f + 2.2f * static_cast<float>(i / 8), 0.f};
            planets_.emplace_back(
                Instantiate(Resources::Load("Prefabs/EnemyPlanets/Small_Default"), at, 0.f));
        }
    }
    int Planets() const { return static_cast<int>(planets_.size()); }

    // Projectiles out of every pool the launchers fill (carriers' children included).
    int InFlight() const {
        int n = 0;
        for (const Ref<Shooter>& s : shooters_) {
            if (!s) continue;
            if (s->missilePool) n += s->missilePool->UsingPoolCnt();
            if (auto* m = dynamic_cast<MultiPoolMissileShooter*>(s.get()); m && m->childMissilePool)
                n += m->childMissilePool->UsingPoolCnt();
        }
        return n;
    }

    // Launches shots, round the launchers, until `count` are out (at most a tenth of them in one frame).
    void TopUp(int count) {
        for (int i = 0; i < count / 10 && InFlight() < count; ++i) {
            Shooter* s = shooters_[next_++ % shooters_.size()].get();
            if (!s || !s->missilePool) continue;
            Missile* m = s->missilePool->Pop()->GetComponent<Missile>();
            if (!m) continue;
            m->shooter = s;
            m->missilePool = s->missilePool;
            m->location = Location::Right;
            m->shootPoint = s->shootPoint;
            if (auto* carrier = dynamic_cast<MultiPoolMissile*>(m))
                if (auto* ms = dynamic_cast<MultiPoolMissileShooter*>(s))
                    carrier->childMissilePool = ms->childMissilePool;
            m->gameObject()->SetActive(true);
            m->transform()->SetPosition({Random::Range(-7.f, 7.f), -9.f, 0.f});
            m->transform()->SetRotation(Random::Range(-30.f, 30.f));
            if (m->rigidbody2D) m->rigidbody2D->velocity = m->transform()->up() * 9.f;
        }
    }

    void Frame() { engine->Step(kDt); }

  private:
    std::vector<Ref<Shooter>> shooters_;
    std::vector<Ref<GameObject>> planets_;
    size_t next_ = 0;
};

void Run(benchmark::State& state, const std::vector<std::string>& kinds) {
    auto field = std::make_unique<Field>(kinds);
    if (!field->ok()) {
        state.SkipWithError("no launcher could be set up");
        return;
    }
    double inFlight = 0, planets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field->TopUp(kShots);
        if (field->Planets() < kPlanets) field->LayOut();
        inFlight += field->InFlight();
        planets += field->Planets();
        state.ResumeTiming();
        field->Frame();
    }
    state.counters["projectiles"] = benchmark::Counter(inFlight, benchmark::Counter::kAvgIterations);
    state.counters["planets"] = benchmark::Counter(planets, benchmark::Counter::kAvgIterations);
}

void BM_MixedDirectFireStep(benchmark::State& state) {
    Run(state, {"MultiMissileShooter", "HomingMissileShooter", "PacManMissileShooter",
                "BoomerangMissileShooter", "ChainLightningMissileShooter", "RainMissileShooter",
                "RotationMissileShooter", "ShotMissileShooter"});
}
BENCHMARK(BM_MixedDirectFireStep)->Unit(benchmark::kMicrosecond);

void BM_SingleMissileStep(benchmark::State& state) {
    Run(state, {"SingleMissileShooter"});
}
BENCHMARK(BM_SingleMissileStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
