// Numbered stages played whole on the real "Main" scene, headless, against the real spawner, turrets,
// planes, stones and special planets, by a scripted player that takes its turns through the joystick:
// the first stage falls to a player who aims at the nearest planet, a player who never shoots loses it,
// a later stage beats the starting loadout, the same seed and input end in the same state, the special
// planets come on their timers and pay, stones fall from above the screen in the third world. Every
// enemy planet template the worlds name is checked against its name. A mid-stage picture goes to
// screenshots/enemy_wave_midstage.png in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCtrl.h"
#include "core/anim/ParticleMove.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageDataLoader.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/SkinEffect.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/effects/FireAnim.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/enemies/EnemyEquipment.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/enemies/RandomCenterEnemy.h"
#include "world/enemies/RotateAroundEnemy.h"
#include "world/enemies/RotateCenterEnemy.h"
#include "world/enemies/TeleportEnemy.h"
#include "world/planes/Enemy.h"
#include "world/planes/EnemyStone.h"
#include "world/planes/StraightMovingAirplane.h"
#include "world/planes/ZMovingAirplane.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/rewards/BonusPlanet.h"
#include "world/rewards/PowerUpPlanet.h"
#include "world/rewards/RecoveryPlanet.h"
#include "world/spawn/EnemyMgr.h"
#include "world/spawn/EnemySpawnAnim.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr float kStrength = 0.9f;
// Game seconds (scaled) a stage may take before the test gives up on it.
constexpr float kStageLimit = 300.f;
// Within this distance of the player's planet centre a plane or missile that ends has reached it.
constexpr float kAtPlanet = 1.3f;

int Solid(const Destructible& piece) {
    int n = 0;
    for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
    return n;
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// What a run of a stage showed, frame by frame.
struct Seen {
    int portals = 0;     // warp portals that opened
    int maxPortals = 0;  // open at once
    int planetsPlaced = 0;
    int planetsOffGrid = 0;  // placed planets that did not stand on their cell's grid point
    int ringTurns = 0;       // planets whose turret ring left its starting angle
    int enemyMissiles = 0;   // enemy missiles launched
    int missileDigs = 0;     // enemy missiles that ended at the player's planet and took pixels
    int planes = 0;          // planes and stones sent
    int planeDigs = 0;       // planes and stones that ended at the player's planet and took pixels
    std::map<std::string, float> firstSeen;  // special planets and the gem box, by kind: game time
    int bonusPaid = 0;
    bool repaired = false;  // the skin grew back
    bool poweredUp = false;
    Ref<GameObject> box;   // the first gem box
    float boxGone = -1.f;  // game time it went
    std::vector<Vector2> stoneStarts;
};

// The things of one kind in play (enemy missiles, planes), each with where it was last seen. Update takes
// this frame's, returns how many are new and counts in `digs` those gone within reach of the player's
// planet in a frame that took pixels from it.
struct Arrivals {
    std::map<const Object*, Vector2> at;

    int Update(const std::vector<std::pair<const Object*, Vector2>>& now, bool lost, Vector2 planet,
               int& digs) {
        std::map<const Object*, Vector2> next(now.begin(), now.end());
        int fresh = 0;
        for (const auto& [thing, where] : now) fresh += at.count(thing) ? 0 : 1;
        for (const auto& [thing, where] : at)
            if (!next.count(thing) && lost && (where - planet).magnitude() < kAtPlanet) ++digs;
        at = std::move(next);
        return fresh;
    }
};

class EnemyWaveScenarioTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadMain();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    // A fresh engine and scene, as at the start of a test.
    void Restart() {
        TearDown();
        SetUp();
    }
    void LoadMain() {
        RegisterContent();
        LoadMainAsReturningPlayer();
        Step(kDt);
    }

    static StageMgr* Stage() { return StageMgr::Instance(); }
    static Vector2 PlanetCentre() { return Flat(CannonAim::Instance()->planet->position()); }
    Destructible* Skin() const { return skin_.get(); }
    Shooter* MainShooter() const { return shooter_.get(); }

    // The new player's loadout: the catalogue's single-missile shooter on the main mount, as the hangar
    // mounts it; then the stage `stageNum` (0-based) is started from the lobby.
    void StartStage(int stageNum) {
        ShooterEquipmentMgr* loadout = EquipStartingMainShooter();
        ASSERT_NE(loadout, nullptr);
        skin_ = GameObject::Find("MyPlanet/Skin")->GetComponent<Destructible>();
        shooter_ = loadout->main->shooter;
        ASSERT_NE(MainShooter(), nullptr);
        Stage()->currentStageNum = stageNum;
        ButtonClick_UI::Instance()->StartButtonClicked();
        startTime = Time::time();
    }

    ScriptedPlayer MakePlayer(ScriptedPlayer::Style style) {
        return ScriptedPlayer(*engine, style, kStrength,
                              {Prefabs::SingleMissileLaunchSpeed(), Prefabs::SingleMissileGravity()});
    }

    // The grid point of every cell of the spawner, in the stage's framing.
    static std::vector<Vector2> FramedGrid() {
        EnemyMgr* m = EnemyMgr::Instance();
        CameraMode mode = Stage()->CurrentPlanetStage()->cameraMode;
        std::vector<Vector2> out;
        for (const Ref<Transform>& p : m->enemyPlanetSpawnPoints)
            out.push_back(m->planetSpawnPoint->GetPoint(mode, Flat(p->position())));
        return out;
    }

    // Plays until the stage's end panel shows (or `until` holds, or the limit passes), noting what the
    // frames show; `each` runs before every frame.
    void Play(ScriptedPlayer& player, const std::function<bool()>& until = {},
              const std::function<void()>& each = {}) {
        Destructible* skin = Skin();
        const std::vector<Vector2> grid = FramedGrid();
        std::set<const Object*> portals, placed, turned;
        Arrivals missiles, planes;
        int solid = Solid(*skin);
        for (int frame = 0; Time::time() - startTime < kStageLimit; ++frame) {
            if (until && until()) return;
            if (EndPanelShown()) return;
            if (each) each();
            player.Tick();
            Step(kDt);

            int now = Solid(*skin);
            bool lost = now < solid;
            seen.repaired = seen.repaired || now > solid;
            solid = now;

            int open = 0;
            for (EnemySpawnAnim* p : GameObject::FindObjectsOfType<EnemySpawnAnim>()) {
                ++open;
                seen.portals += portals.insert(p).second;
            }
            seen.maxPortals = std::max(seen.maxPortals, open);

            for (const Ref<EnemyPlanet>& p : EnemyMgr::Instance()->enemyPlanets) {
                if (!p || !p->gameObject()->activeInHierarchy()) continue;
                if (placed.insert(p.get()).second) {
                    ++seen.planetsPlaced;
                    Vector2 at = Flat(p->transform()->position());
                    bool onGrid = false;
                    for (Vector2 g : grid) onGrid = onGrid || (g - at).magnitude() < 1e-3f;
                    // A teleporting planet may already have moved on to another cell's point.
                    seen.planetsOffGrid += onGrid ? 0 : 1;
                }
                if (p->round && std::fabs(p->round->localRotation() - 180.f) > 0.5f)
                    seen.ringTurns += turned.insert(p.get()).second;
            }

            Vector2 centre = PlanetCentre();
            std::vector<std::pair<const Object*, Vector2>> live;
            for (Missile* m : GameObject::FindObjectsOfType<Missile>())
                if (m->isEnemy && m->IsFlying()) live.emplace_back(m, Flat(m->transform()->position()));
            seen.enemyMissiles += missiles.Update(live, lost, centre, seen.missileDigs);
            live.clear();
            for (Enemy* e : GameObject::FindObjectsOfType<Enemy>()) {
                live.emplace_back(e, Flat(e->transform()->position()));
                if (dynamic_cast<EnemyStone*>(e) && !planes.at.count(e))
                    seen.stoneStarts.push_back(live.back().second);
            }
            seen.planes += planes.Update(live, lost, centre, seen.planeDigs);

            for (auto [kind, present] :
                 {std::pair{"BonusPlanet", !GameObject::FindObjectsOfType<BonusPlanet>().empty()},
                  {"RecoveryPlanet", !GameObject::FindObjectsOfType<RecoveryPlanet>().empty()},
                  {"PowerUpPlanet", !GameObject::FindObjectsOfType<PowerUpPlanet>().empty()},
                  {"Randombox", GameObject::Find("Randombox") != nullptr}})
                if (present && !seen.firstSeen.count(kind)) seen.firstSeen[kind] = Time::time() - startTime;
            if (GameObject* box = GameObject::Find("Randombox"); box && !seen.box && seen.boxGone < 0.f)
                seen.box = box;
            if (seen.firstSeen.count("Randombox") && !seen.box && seen.boxGone < 0.f)
                seen.boxGone = Time::time() - startTime;
            seen.bonusPaid = Stage()->totalDestroyBonusPlanetNum;
            if (Shooter* s = MainShooter()) seen.poweredUp = seen.poweredUp || s->getPowerUpItem;
        }
    }

    bool EndPanelShown() const {
        StageMgr* s = Stage();
        if (!s || !s->endStage) return false;
        return (s->stageResultPanel && s->stageResultPanel->activeSelf()) ||
               (s->failResultPanel && s->failResultPanel->activeSelf());
    }

    // The end state a run leaves: the outcome, the counters and the player's planet pixel for pixel.
    uint64_t Digest() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t v) {
            for (int i = 0; i < 8; ++i) {
                h ^= (v >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        StageMgr* s = Stage();
        mix(s->stageResult);
        mix(static_cast<uint64_t>(s->totalKiilNum));
        mix(static_cast<uint64_t>(s->totalGold));
        mix(static_cast<uint64_t>(GoldMgr::Instance()->Gold()));
        mix(static_cast<uint64_t>(GoldMgr::Instance()->Diamond()));
        mix(Time::frameCount());
        mix(static_cast<uint64_t>(std::lround(Time::time() * 1000.0)));
        for (const Color32& c : Skin()->colorArr) mix(c.a);
        for (const Ref<EnemyPlanet>& p : EnemyMgr::Instance()->enemyPlanets)
            if (p) {
                Vector3 at = p->transform()->position();
                mix(static_cast<uint64_t>(std::lround(at.x * 1000.f)));
                mix(static_cast<uint64_t>(std::lround(at.y * 1000.f)));
                for (const Ref<Destructible>& piece : p->destructibles)
                    if (piece) mix(static_cast<uint64_t>(Solid(*piece)));
            }
        return h;
    }

    Seen seen;
    float startTime = 0.f;

  private:
    Ref<Destructible> skin_;
    Ref<Shooter> shooter_;
};

TEST_F(EnemyWaveScenarioTest, AimingAtTheNearestPlanetClearsTheFirstStageAgainstItsWaves) {
    ASSERT_NO_FATAL_FAILURE(StartStage(0));
    ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::AimAtNearestPlanet);
    const int skinWhole = Solid(*Skin());
    PlanetStageGroup* stage = Stage()->CurrentPlanetStage();
    ASSERT_NE(stage, nullptr);

    // Mid-stage, once the first wave has warped in and its planet has had time to fire.
    bool pictured = false;
    auto picture = [&] {
        if (pictured || Time::time() - startTime < 3.f) return;
        EnemyPlanet* planet = nullptr;
        for (const Ref<EnemyPlanet>& p : EnemyMgr::Instance()->enemyPlanets)
            if (p && p->gameObject()->activeInHierarchy()) planet = p;
        if (!planet) return;
        pictured = true;
        Image frame = engine->System<RenderSystem>().CaptureFrame();
        Camera* camera = Camera::main();
        Color32 background = Color32(camera->backgroundColor);
        // The planet's rim (half-way out its outer ring) and the field beside the grid.
        Vector3 rim = planet->destructibles.front()->transform()->position() + Vector3{0.45f, 0.f, 0.f};
        Vector3 px = camera->WorldToScreenPoint(rim);
        Color32 onPlanet = frame.GetPixel(static_cast<int>(px.x), static_cast<int>(px.y));
        EXPECT_FALSE(onPlanet == background) << "the enemy planet is drawn";
        Vector3 empty = camera->WorldToScreenPoint({-2.6f, -2.6f, 0.f});
        EXPECT_TRUE(frame.GetPixel(static_cast<int>(empty.x), static_cast<int>(empty.y)) == background);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(frame.SavePng("screenshots/enemy_wave_midstage.png"));
    };
    Play(player, {}, picture);

    EXPECT_TRUE(pictured);
    ASSERT_TRUE(Stage()->endStage);
    EXPECT_TRUE(Stage()->stageResult) << "the first stage is cleared";
    EXPECT_TRUE(Stage()->stageResultPanel->activeSelf());
    EXPECT_EQ(Stage()->totalKiilNum, stage->AllPlanetNum());
    // Every planet warped in through a portal, onto its cell; every portal closed and went.
    EXPECT_EQ(seen.planetsPlaced, stage->AllPlanetNum());
    EXPECT_EQ(seen.planetsOffGrid, 0);
    EXPECT_EQ(seen.portals, stage->AllPlanetNum());
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemySpawnAnim>().empty());
    // The planets turned their rings, fired, and their missiles dug into the player's planet; so did
    // the planes that got through.
    EXPECT_GE(seen.ringTurns, 1);
    EXPECT_GE(seen.enemyMissiles, 3);
    EXPECT_GE(seen.missileDigs, 1);
    EXPECT_GE(seen.planes, 1);
    EXPECT_GE(seen.planeDigs, 1);
    EXPECT_LT(Solid(*Skin()), skinWhole);
    EXPECT_GT(player.shots(), 0);
    // Nothing of the waves outlives the end of play: planes died on it, no planet is left.
    EXPECT_TRUE(GameObject::FindObjectsOfType<Enemy>().empty());
    EXPECT_TRUE(EnemyMgr::Instance()->enemyPlanets.empty());
}

TEST_F(EnemyWaveScenarioTest, APlayerWhoNeverShootsLosesTheFirstStage) {
    ASSERT_NO_FATAL_FAILURE(StartStage(0));
    ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::NeverShoot);
    Play(player);
    ASSERT_TRUE(Stage()->endStage);
    EXPECT_FALSE(Stage()->stageResult);
    EXPECT_TRUE(Stage()->failResultPanel->activeSelf());
    EXPECT_EQ(Stage()->totalKiilNum, 0);
    EXPECT_EQ(player.shots(), 0);
    EXPECT_GT(player.passedTurns(), 3);
    EXPECT_GE(seen.missileDigs + seen.planeDigs, 3);
    // Nothing more comes once play has ended: no planet, portal, plane or stone.
    const size_t planets = GameObject::FindObjectsOfType<EnemyPlanet>(true).size();
    Advance(20.f, kDt);
    EXPECT_EQ(GameObject::FindObjectsOfType<EnemyPlanet>(true).size(), planets);
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemySpawnAnim>().empty());
    EXPECT_TRUE(GameObject::FindObjectsOfType<Enemy>().empty());
}

// Later stages toughen the planets past what the starting missile digs through in time.
TEST_F(EnemyWaveScenarioTest, TheLastStagesOfTheFirstWorldBeatTheStartingLoadout) {
    ASSERT_NO_FATAL_FAILURE(StartStage(8));
    ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::AimAtNearestPlanet);
    Play(player);
    ASSERT_TRUE(Stage()->endStage);
    EXPECT_FALSE(Stage()->stageResult);
    EXPECT_LT(Stage()->totalKiilNum, Stage()->CurrentPlanetStage()->AllPlanetNum());
}

TEST_F(EnemyWaveScenarioTest, TheSameSeedAndInputGiveTheSameOutcomeAndFinalState) {
    auto run = [&] {
        StartStage(0);
        ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::AimAtNearestPlanet);
        Play(player);
        EXPECT_TRUE(Stage()->endStage);
        return std::pair{Digest(), player.shots()};
    };
    auto first = run();
    Restart();
    seen = Seen{};
    auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// The scripted player shoots at a special planet when one is on the screen with a clear line of fire
// (leading its drift), and otherwise fires away over the edge, so the stage lasts while the timers run.
TEST_F(EnemyWaveScenarioTest, RewardPlanetsComeOnTheirTimersAndPay) {
    ASSERT_NO_FATAL_FAILURE(StartStage(0));
    ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::AimAtNearestPlanet);
    const float speed = kStrength * Prefabs::SingleMissileLaunchSpeed();
    // Where a drifting planet will be after the missile's flight: (−s t, cos τ − cos(τ + t)).
    auto lead = [&](Vector2 from, Vector3 at, float drift, float phase) {
        Vector2 p = Flat(at);
        for (int i = 0; i < 3; ++i) {
            float t = (p - from).magnitude() / speed;
            p = Flat(at) + Vector2{-drift * t, std::cos(phase) - std::cos(phase + t)};
        }
        return p;
    };
    // No enemy planet's outer ring comes near the line from `from` to `to`.
    auto clear = [](Vector2 from, Vector2 to) {
        for (const Ref<EnemyPlanet>& planet : EnemyMgr::Instance()->enemyPlanets) {
            if (!planet || !planet->gameObject()->activeInHierarchy()) continue;
            Vector2 c = Flat(planet->transform()->position());
            Vector2 d = to - from;
            float k = std::clamp(Vector2::Dot(c - from, d) / Vector2::Dot(d, d), 0.f, 1.f);
            float reach = planet->destructibles.front()->GetComponent<CircleCollider2D>()->radius + 0.15f;
            if ((from + d * k - c).magnitude() < reach) return false;
        }
        return true;
    };
    auto onScreen = [](Vector3 at) {
        Vector3 v = Camera::main()->WorldToViewportPoint(at);
        return v.x > 0.05f && v.x < 0.95f;
    };
    player.SetTargetChooser([&](Vector2 from) -> std::optional<Vector2> {
        std::vector<Vector2> targets;
        for (BonusPlanet* b : GameObject::FindObjectsOfType<BonusPlanet>())
            if (!b->isDestroy && onScreen(b->transform()->position()))
                targets.push_back(lead(from, b->transform()->position(), BonusPlanet::kDriftSpeed, b->time));
        for (RecoveryPlanet* r : GameObject::FindObjectsOfType<RecoveryPlanet>())
            if (!r->isDestroy && onScreen(r->transform()->position()))
                targets.push_back(
                    lead(from, r->transform()->position(), RecoveryPlanet::kDriftSpeed, r->time));
        for (PowerUpPlanet* u : GameObject::FindObjectsOfType<PowerUpPlanet>())
            if (!u->isDestroy && onScreen(u->transform()->position()))
                targets.push_back(
                    lead(from, u->transform()->position(), PowerUpPlanet::kDriftSpeed, u->time));
        for (Vector2 t : targets)
            if (clear(from, t)) return t;
        return from + Vector2{-10.f, -1.f};  // over the left edge, under the planets
    });
    // Once a kind's own timer has brought its first planet, another comes in at its first spawn point
    // whenever none is left on the screen, until one has paid: the real timers wait up to 80 s between
    // two, and a drifting planet is often behind the enemies when a turn comes.
    EnemyMgr* spawner = EnemyMgr::Instance();
    auto again = [&](const char* kind, bool paid, const Template& tpl, const Ref<Transform>& point,
                     bool onField) {
        if (!seen.firstSeen.count(kind) || paid || onField || !point) return;
        CameraMode mode = Stage()->CurrentPlanetStage()->cameraMode;
        Vector2 at = spawner->planetSpawnPoint->GetPoint(mode, Flat(point->position()));
        Instantiate(tpl, {at.x, at.y, 0.f}, 0.f);
    };
    auto anyOnField = [&]<class T>(T*) {
        for (T* planet : GameObject::FindObjectsOfType<T>())
            if (!planet->isDestroy &&
                Camera::main()->WorldToViewportPoint(planet->transform()->position()).x > -0.1f)
                return true;
        return false;
    };
    auto force = [&] {
        again("RecoveryPlanet", seen.repaired, spawner->recoveryPlanetPref,
              spawner->bonusPlanetSpawnPoints.front(), anyOnField(static_cast<RecoveryPlanet*>(nullptr)));
        again("PowerUpPlanet", seen.poweredUp, spawner->powerUpPlanetPref,
              spawner->powerUpPlanetSpawnPoints.front(), anyOnField(static_cast<PowerUpPlanet*>(nullptr)));
    };
    const int diamonds = GoldMgr::Instance()->Diamond();
    Play(
        player, [&] { return seen.bonusPaid > 0 && seen.repaired && seen.poweredUp && seen.boxGone > 0.f; },
        force);

    ASSERT_TRUE(seen.firstSeen.count("BonusPlanet"));
    EXPECT_GE(seen.firstSeen["BonusPlanet"], 30.f);
    EXPECT_LT(seen.firstSeen["BonusPlanet"], 40.f);
    ASSERT_TRUE(seen.firstSeen.count("RecoveryPlanet"));
    EXPECT_GE(seen.firstSeen["RecoveryPlanet"], 40.f);
    EXPECT_LT(seen.firstSeen["RecoveryPlanet"], 50.f);
    ASSERT_TRUE(seen.firstSeen.count("PowerUpPlanet"));
    EXPECT_GE(seen.firstSeen["PowerUpPlanet"], 60.f);
    EXPECT_LT(seen.firstSeen["PowerUpPlanet"], 80.f);
    ASSERT_TRUE(seen.firstSeen.count("Randombox"));
    EXPECT_GE(seen.firstSeen["Randombox"], 30.f);
    EXPECT_LT(seen.firstSeen["Randombox"], 50.f);
    // The gem box drifts across and goes by itself, once it has had time to cross the field.
    EXPECT_GT(seen.boxGone - seen.firstSeen["Randombox"], 20.f);

    EXPECT_GE(seen.bonusPaid, 1);
    EXPECT_EQ(GoldMgr::Instance()->Diamond() - diamonds,
              seen.bonusPaid * GoldMgr::Instance()->GetDestroyBonusPlanetDiamond());
    EXPECT_TRUE(seen.repaired) << "the recovery planet regrew the player's planet";
    EXPECT_TRUE(seen.poweredUp) << "the power-up planet armed the main shooter";
}

TEST_F(EnemyWaveScenarioTest, StonesFallFromAboveTheScreenInTheThirdWorldAndDig) {
    ASSERT_NO_FATAL_FAILURE(StartStage(20));
    ScriptedPlayer player = MakePlayer(ScriptedPlayer::Style::NeverShoot);
    Play(player, [&] { return seen.planeDigs >= 1 && seen.stoneStarts.size() >= 3; });
    EXPECT_TRUE(EnemyMgr::Instance()->isStone);
    ASSERT_GE(seen.stoneStarts.size(), 3u);
    Camera* camera = Camera::main();
    Vector3 topLeft = camera->ViewportToWorldPoint({0.f, 1.f, 0.f});
    Vector3 topRight = camera->ViewportToWorldPoint({1.f, 1.f, 0.f});
    for (Vector2 s : seen.stoneStarts) {
        EXPECT_GE(s.y, topLeft.y - 1e-3f);
        EXPECT_LE(s.y, topLeft.y + 4.f + 1e-3f);
        EXPECT_GE(s.x, topLeft.x - 1e-3f);
        EXPECT_LE(s.x, topRight.x + 1e-3f);
    }
    EXPECT_GE(seen.planeDigs, 1);
}

// Every template a world or the tutorial lists is the enemy planet its path names, armed for the fight.
TEST_F(EnemyWaveScenarioTest, EveryListedTemplateIsTheEnemyPlanetItsPathNames) {
    std::set<std::string> paths;
    for (const StageWorld& w : StageDataLoader::LoadWorlds().worlds) {
        paths.insert(w.worldPlanetList.begin(), w.worldPlanetList.end());
        for (const EquipmentSetting& s : w.equipmentSettings)
            for (auto& info : s.equipmentsInfo.GetShooterInfoes())
                EXPECT_NE(Resources::Load(ShooterEquipment::kShooterPath + info->fileName), nullptr)
                    << info->fileName;
    }
    for (const std::string& p : StageDataLoader::LoadTutorial().world.worldPlanetList) paths.insert(p);
    // Listed ones must be registered (Load checks that below); registered ones are checked too.
    for (const std::string& p : Resources::Paths("Prefabs/EnemyPlanets/")) paths.insert(p);
    ASSERT_FALSE(paths.empty());

    const std::map<std::string, PlanetSize> sizes{{"Small", PlanetSize::Small},
                                                  {"Middle", PlanetSize::Middle},
                                                  {"Big", PlanetSize::Big},
                                                  {"Biggest", PlanetSize::Biggest}};
    const std::map<std::string, PlanetProperty> properties{{"Default", PlanetProperty::Default},
                                                           {"Teleport", PlanetProperty::Teleport},
                                                           {"RandomCenter", PlanetProperty::RandomCenter},
                                                           {"RotationCenter", PlanetProperty::RotationCenter},
                                                           {"RotateAround", PlanetProperty::RotateAround}};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Template* tpl = Resources::Load(path);
        ASSERT_NE(tpl, nullptr);
        std::string name = path.substr(path.rfind('/') + 1);
        size_t a = name.find('_'), b = name.find('_', a + 1);
        std::string size = name.substr(0, a),
                    property = name.substr(a + 1, b == std::string::npos ? b : b - a - 1);
        bool boss = b != std::string::npos && name.substr(b + 1) == "Bose";
        GameObject* go = Instantiate(*tpl);
        auto* planet = go->GetComponent<EnemyPlanet>();
        ASSERT_NE(planet, nullptr);
        EXPECT_EQ(planet->planetSize, sizes.at(size));
        EXPECT_EQ(planet->planetProperty, properties.at(property));
        EXPECT_EQ(planet->isBose, boss);
        EXPECT_GT(planet->increaseSolidity, 0.f);
        EXPECT_TRUE(go->CompareTag("EnemyDestructible"));
        EXPECT_NE(go->GetComponent<DestroyPlanet>(), nullptr);
        EXPECT_NE(go->GetComponent<EnemyAutoAim>(), nullptr);
        EXPECT_NE(planet->round, nullptr);
        ASSERT_FALSE(planet->equipments.empty());
        for (const Ref<EnemyEquipment>& set : planet->equipments) {
            for (ShooterEquipment* mount :
                 {set->mainEquipment.get(), set->sideEquipment_L.get(), set->sideBottomEquipment_L.get(),
                  set->bottomEquipment_L.get(), set->sideEquipment_R.get(), set->sideBottomEquipment_R.get(),
                  set->bottomEquipment_R.get()}) {
                ASSERT_NE(mount, nullptr);
                EXPECT_TRUE(mount->isEnemy);
                EXPECT_TRUE(mount->transform()->IsChildOf(planet->round));
            }
            EXPECT_EQ(set->equipmentInfoes.GetShooterInfoes().empty(), !boss)
                << "a boss brings its own loadout";
        }
        int cores = 0;
        for (const Ref<Destructible>& piece : planet->destructibles) {
            EXPECT_TRUE(piece->CompareTag("EnemyDestructible"));
            EXPECT_GT(piece->solidity, 0.f);
            cores += piece->isCenter;
        }
        EXPECT_EQ(cores, 1) << "one live core";
        EXPECT_EQ(planet->centerPlanet.size(), 1u);
        EXPECT_EQ(go->GetComponent<TeleportEnemy>() != nullptr, property == "Teleport");
        EXPECT_EQ(go->GetComponent<RandomCenterEnemy>() != nullptr, property == "RandomCenter");
        EXPECT_EQ(go->GetComponent<RotateCenterEnemy>() != nullptr, property == "RotationCenter");
        EXPECT_EQ(go->GetComponent<RotateAroundEnemy>() != nullptr, property == "RotateAround");
        if (auto* c = go->GetComponent<RandomCenterEnemy>()) {
            EXPECT_GE(c->centers.size(), 3u);
        }
        if (auto* c = go->GetComponent<RotateCenterEnemy>()) {
            EXPECT_GE(c->centers.size(), 3u);
        }
        if (auto* t = go->GetComponent<TeleportEnemy>()) {
            EXPECT_NE(t->anim, nullptr);
        }
        if (auto* r = go->GetComponent<RotateAroundEnemy>()) {
            ASSERT_NE(r->axis, nullptr);
            EXPECT_GT(r->rotateSpeed, 0.f);
            EXPECT_FALSE(planet->round->IsChildOf(r->axis)) << "the turrets stay level while the pieces turn";
        }
        Destroy(go);
        Step(kDt);
    }
}

// The spawner of "Main" as the scene authors it: its groups and points, its target and counters, and
// templates that carry what the spawner and the enemies' behaviours expect of them.
TEST_F(EnemyWaveScenarioTest, TheSpawnerIsAuthoredWithItsPointsTargetsAndTemplates) {
    EnemyMgr* m = EnemyMgr::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->enemyPlanetSpawnPoints.size(), 6u * EnemyMgr::kGridRows);
    for (auto* points : {&m->enemySpawnPoints, &m->bonusPlanetSpawnPoints, &m->powerUpPlanetSpawnPoints,
                         &m->prviewPlaneSpawnPoints})
        EXPECT_FALSE(points->empty());
    ASSERT_NE(m->targetDestructible, nullptr);
    EXPECT_TRUE(m->targetDestructible->CompareTag("AllyDestructible"));
    ASSERT_NE(m->planetSpawnPoint, nullptr);
    for (CameraMode mode :
         {CameraMode::Default, CameraMode::Far, CameraMode::VeryFar, CameraMode::InfinityMode})
        EXPECT_NE(m->planetSpawnPoint->Find(mode), nullptr);
    // Grid cells stand above the player's planet, the nearest row lowest; planes come in aimed at it.
    Vector2 planet = m->planetSpawnPoint->myPlanetPos;
    auto cell = [&](int x, int y) {
        return Flat(m->enemyPlanetSpawnPoints[y + EnemyMgr::kGridRows * x]->position());
    };
    EXPECT_GT(cell(2, 10).y, planet.y + 2.f);
    EXPECT_LT(cell(2, 10).y, cell(2, 6).y);
    EXPECT_LT(cell(0, 10).x, cell(5, 10).x);
    for (const Ref<Transform>& p : m->enemySpawnPoints) {
        Vector2 toPlanet = (planet - Flat(p->position())).normalized();
        EXPECT_GT(Vector2::Dot(Flat(p->up()), toPlanet), 0.999f) << p->gameObject()->name;
    }
    // The counters the flights head for follow the HUD's wallet icons into the world.
    ASSERT_NE(m->coinImage, nullptr);
    ASSERT_NE(m->diamondImage, nullptr);
    Camera* camera = Camera::main();
    EXPECT_GT(camera->WorldToViewportPoint(m->coinImage->position()).y, 0.9f);
    EXPECT_GT(camera->WorldToViewportPoint(m->diamondImage->position()).y, 0.9f);

    struct Case {
        const Template* tpl;
        std::string tag;
        std::function<bool(GameObject&)> parts;
    };
    auto trigger = [](GameObject& go) {
        auto* c = go.GetComponent<CircleCollider2D>();
        return c && c->isTrigger;
    };
    auto flying = [&](GameObject& go) {
        auto* body = go.GetComponent<Rigidbody2D>();
        return trigger(go) && body && body->isKinematic() && go.GetComponent<Enemy>() != nullptr;
    };
    const Case cases[] = {
        {&m->enemyPlanePref, "Enemy",
         [&](GameObject& go) { return flying(go) && go.GetComponent<StraightMovingAirplane>(); }},
        {&m->enemyPlane2Pref, "Enemy",
         [&](GameObject& go) { return flying(go) && go.GetComponent<ZMovingAirplane>(); }},
        {&m->enemyStonePref, "Enemy",
         [&](GameObject& go) { return flying(go) && go.GetComponent<EnemyStone>(); }},
        {&m->enemyStone2Pref, "Enemy",
         [&](GameObject& go) { return flying(go) && go.GetComponent<EnemyStone>(); }},
        {&m->enemyDieParticle, "Untagged",
         [](GameObject& go) { return go.GetComponent<ParticleCtrl>() != nullptr; }},
        {&m->bonusPlanetPref, "BonusPlanet",
         [&](GameObject& go) { return trigger(go) && go.GetComponent<BonusPlanet>()->notiAnim; }},
        {&m->powerUpPlanetPref, "BonusPlanet",
         [&](GameObject& go) { return trigger(go) && go.GetComponent<PowerUpPlanet>()->notiAnim; }},
        {&m->recoveryPlanetPref, "RecoveryPlanet",
         [&](GameObject& go) { return trigger(go) && go.GetComponent<RecoveryPlanet>()->sr; }},
        {&m->randomboxPref, "Untagged",
         [](GameObject& go) { return go.GetComponent<SpriteRenderer>() != nullptr; }},
        {&m->coinEffectPref, "Untagged",
         [](GameObject& go) { return go.GetComponent<ParticleMove>() != nullptr; }},
        {&m->diamondEffectPref, "Untagged",
         [](GameObject& go) { return go.GetComponent<ParticleMove>() != nullptr; }},
    };
    auto portal = [](GameObject& go) {
        auto* anim = go.GetComponent<EnemySpawnAnim>();
        return anim && anim->particle && anim->particle2;
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const Template* warp :
         {&m->warpPref_Small, &m->warpPref_Middle, &m->warpPref_Big, &m->warpPref_Biggest})
        all.push_back({warp, "Untagged", portal});
    for (const Case& c : all) {
        SCOPED_TRACE(c.tpl->name);
        ASSERT_TRUE(c.tpl->build);
        GameObject* go = Instantiate(*c.tpl, Vector3{0.f, 20.f, 0.f}, 0.f);
        EXPECT_EQ(go->tag, c.tag);
        EXPECT_TRUE(c.parts(*go));
        Destroy(go);
    }
    Step(kDt);
    // The fire skin's burst and the passive holder's repair, which the recovery planet plays.
    auto* skin = GameObject::FindObjectOfType<SkinEffect>(true);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->fire.build);
    GameObject* fire = Instantiate(skin->fire);
    EXPECT_NE(fire->GetComponent<FireAnim>(), nullptr);
    EquipmentMgr* hub = EquipmentMgr::Instance();
    ASSERT_NE(hub->passiveEquipment, nullptr);
    EXPECT_EQ(hub->passiveEquipment->skin.get(), m->targetDestructible.get());
    EXPECT_NE(hub->passiveEquipment->recoveryAnim, nullptr);
    EXPECT_NE(hub->mainShooterEquipmentMgr, nullptr);
}

}  // namespace
