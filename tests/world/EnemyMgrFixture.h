// The stage spawner's test scene: a stage manager and worlds (tests/core/StageTestHelpers.h), the button
// hub, a pool registry, the framing records (Default 5, Far 7.5) and an EnemyMgr whose grid of 3 columns
// holds point y + 11 × x at (x, y), so that a cell's default-framing position is its coordinate.
//
// Every template is the test's own: enemy planets registered under "Test/Planets/<name>" with components
// that do nothing by themselves (a teleport behaviour that never moves, quiet turrets that only note their
// loadout), planes that keep still, portals, flights and special planets that note when and where they
// wake. Nothing here plays by itself before the start event.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ButtonClick_UI.h"
#include "core/ParticleMove.h"
#include "core/PoolMgr.h"
#include "core/StageMgr.h"
#include "core/WorldMgr.h"
#include "engine/core/Core.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/core/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/PieceFactory.h"
#include "weapons/Shooter.h"
#include "weapons/ShooterEquipment.h"
#include "world/DestroyPlanet.h"
#include "world/Enemy.h"
#include "world/EnemyEquipment.h"
#include "world/EnemyMgr.h"
#include "world/EnemyPlanet.h"
#include "world/EnemySpawnAnim.h"
#include "world/PlanetSpawnPoint.h"
#include "world/TeleportEnemy.h"

namespace EnemyMgrTesting {

// What woke where and when: planets, portals, special planets, flights.
struct Arrival {
    // The object's own name when it wakes. Planets appear here by their bare name, not by the path
    // they are registered under.
    std::string name;
    float time = 0.f;
    // Where the object stood when it woke; a later move does not change the entry.
    Vector3 position;
};
// Global and shared by every Arrives component, so entries outlive the objects that made them.
// SetUp empties the list, otherwise one test would count the arrivals of the test before it.
inline std::vector<Arrival> arrivals;
// The order in which a planet's die handlers ran, as far as the test can see them.
inline std::vector<std::string> deathJournal;

// Added inside templates, so it takes its note once the object has been built and wakes, with the
// clock and the position of that moment.
class Arrives : public Component {
  public:
    void Awake() override { arrivals.push_back({gameObject()->name, Time::time(), transform()->position()}); }
};

// A planet's own die handler, added when the planet wakes (before the spawner adds its own).
class OwnDeathHandler : public Component {
  public:
    // Looks for DestroyPlanet on its own object. RegisterPlanet adds that component in the same
    // build, so it is there by the time this wakes; on an object without one, nothing is listened
    // to and the journal stays silent.
    void Awake() override {
        if (auto* death = GetComponent<DestroyPlanet>())
            Listen(death->EnemyPlanetDieEvent, [] { deathJournal.push_back("own"); });
    }
};

// Still a TeleportEnemy by type, but with its start and destroy steps emptied, so neither runs the
// base behaviour.
class StillTeleport : public TeleportEnemy {
  public:
    void Start() override {}
    void OnDestroy() override {}
};

// The empty Init replaces the base one, so giving this turret its set-up call does nothing.
class QuietGun : public Shooter {
  public:
    void Init() override {}
};

// Empties the wake, enable, disable and physics-step callbacks of Enemy. Whatever else Enemy
// offers is inherited unchanged, so the plane can still be handled as one.
class StillPlane : public Enemy {
  public:
    void Awake() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void FixedUpdate() override {}
};

// Describes one planet template for RegisterPlanet. The defaults give a small, ordinary planet
// with no pieces and no turret sets. With designated initialisers, fields must be named in the
// order they are declared here.
struct PlanetSpec {
    std::string name;
    PlanetSize size = PlanetSize::Small;
    PlanetProperty property = PlanetProperty::Default;
    bool boss = false;
    float increaseSolidity = 0.f;
    // One piece is built for each entry: {1, 3} gives Piece0 with solidity 1 and Piece1 with
    // solidity 3, and an empty list gives a planet without pieces.
    std::vector<float> pieces;  // the pieces' authored solidity
    // Turret sets; a boss set carries its own loadout "BossGun", the second of a boss inactive when asked.
    int sets = 0;
    // Touches the set at index 1 alone, so it has no effect when `sets` is below two.
    bool secondSetInactive = false;
};

// RegisterPlanet and Play both build their keys here, which is what makes a name given to one
// match a planet registered by the other.
inline std::string PlanetPath(const std::string& name) {
    return "Test/Planets/" + name;
}

// Only registers a template; no planet exists until something instantiates it. The build function
// holds its own copy of `spec`, because it runs after this call has returned and the caller's spec
// may be gone by then.
inline void RegisterPlanet(const PlanetSpec& spec) {
    Resources::Register(
        PlanetPath(spec.name),
        Template{.name = spec.name, .build = [spec](GameObject& root) {
                     root.tag = "EnemyDestructible";
                     auto* planet = root.AddComponent<EnemyPlanet>();
                     planet->planetSize = spec.size;
                     planet->planetProperty = spec.property;
                     planet->isBose = spec.boss;
                     planet->increaseSolidity = spec.increaseSolidity;
                     // Fixed for every test planet rather than taken from the spec.
                     planet->shootSpeed = 9.f;
                     auto* death = root.AddComponent<DestroyPlanet>();
                     // The planet and its death component point at each other. Both links are made
                     // during the build, so they are in place before either component wakes.
                     death->planet = planet;
                     planet->destroyPlanet = death;
                     root.AddComponent<OwnDeathHandler>();
                     root.AddComponent<Arrives>();
                     // Only planets with the Teleport property carry a teleport behaviour.
                     if (spec.property == PlanetProperty::Teleport) root.AddComponent<StillTeleport>();
                     for (size_t i = 0; i < spec.pieces.size(); ++i) {
                         GameObject* go = GameObject::Create("Piece" + std::to_string(i), root.transform());
                         Destructible* piece = TestPieces::AddPiece(*go, "EnemyDestructible",
                                                                    {.size = 8, .solidity = spec.pieces[i]});
                         // AddPiece leaves this link unset, since it also builds lone pieces. Here
                         // it ties the piece to the death of its planet.
                         piece->destroyPlanet = death;
                         planet->destructibles.push_back(piece);
                     }
                     for (int i = 0; i < spec.sets; ++i) {
                         GameObject* go = GameObject::Create("Set" + std::to_string(i), root.transform());
                         auto* set = go->AddComponent<EnemyEquipment>();
                         // The name resolves to "Prefabs/Shooters/BossGun", which SetUp registers.
                         // Only the main mount is made and armed; the other mounts of the set stay
                         // unset.
                         set->equipmentInfoes.mainShooter = "BossGun";
                         auto* mount =
                             GameObject::Create("Main", go->transform())->AddComponent<ShooterEquipment>();
                         mount->isEnemy = true;
                         set->mainEquipment = mount;
                         planet->equipments.push_back(set);
                         // Switched off during the build, after the set has been listed in
                         // `equipments`, so the planet knows the set although it is inactive.
                         if (i == 1 && spec.secondSetInactive) go->SetActive(false);
                     }
                 }});
}

// The build function captures nothing: Arrives reads the name from the object itself, so the entry
// carries the name given to the template.
inline Template Noting(const std::string& name) {
    return Template{.name = name, .build = [](GameObject& go) { go.AddComponent<Arrives>(); }};
}

class EnemyMgrFixture : public HeadlessFixture {
  protected:
    // Builds the scene from the outside in: hub, pools and stage first, then the EnemyMgr on a
    // sleeping object, which is switched on only in the last line, when all its references are
    // filled.
    void SetUp() override {
        HeadlessFixture::SetUp();
        arrivals.clear();
        deathJournal.clear();
        // A static counter, so it keeps its value from one test to the next unless it is set back
        // here.
        StageMgr::continueNum = 0;
        buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
        pools = MakeWith<PoolMgr>("PoolMgr");
        scene = StageScene::Make(20, 4);
        stage = scene.stage;
        // Drops the planets that came with the scene, so that only those named in Play can be
        // spawned. The single equipment entry leaves one possible loadout, WorldGun, which makes
        // turret choice predictable.
        for (StageWorld& world : scene.worlds->worlds) {
            world.worldPlanetList.clear();
            world.equipmentSettings = {
                {.weight = 1.f, .coolTime = 2.5f, .equipmentsInfo = {.mainShooter = "WorldGun"}}};
        }
        for (const char* gun : {"WorldGun", "BossGun"})
            Resources::Register(
                std::string("Prefabs/Shooters/") + gun,
                Template{.name = gun, .build = [](GameObject& go) { go.AddComponent<QuietGun>(); }});
        abilities = scene.abilities;
        myPlanePool = MakeWith<ObjectPool>("MyPlanePool");
        abilities->myPlanePool = myPlanePool;

        GameObject* host = MakeObject("EnemyMgr");
        // Adding the component to an inactive object holds back its Awake, which would otherwise
        // run before the templates and spawn groups below are assigned.
        host->SetActive(false);
        mgr = host->AddComponent<EnemyMgr>();
        framing = MakeWith<PlanetSpawnPoint>("PlanetSpawnPoint");
        framing->spawnPoints = {{CameraMode::Default, 5.f}, {CameraMode::Far, 7.5f}};
        mgr->planetSpawnPoint = framing;
        GameObject* grid = MakeObject("Grid");
        // The order of the loops gives each cell its index: rows run inside columns, so the cell
        // at (2, 3) is child 3 + 11 × 2 = 25. Swapping the loops would renumber the grid and break
        // tests that name points by index.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < EnemyMgr::kGridRows; ++y)
                MakeObject("Cell", grid)->transform()->SetPosition({float(x), float(y), 0.f});
        mgr->enemyPlanetSpawnGroup = grid->transform();
        // Plane and preview spawns are turned by different angles, 30 and 45 degrees, so a
        // rotation taken from one group cannot be mistaken for the other's.
        mgr->enemySpawnGroup = Group("PlaneSpawns", {{-4.f, 6.f}, {4.f, 6.f}}, 30.f);
        mgr->bonusPlanetSpawnGroup = Group("BonusSpawns", {{-3.f, 1.f}, {3.f, 1.f}});
        mgr->powerUpPlanetSpawnGroup = Group("PowerUpSpawns", {{0.f, 4.f}});
        mgr->previewPlaneSpawnGroup = Group("PreviewSpawns", {{2.f, 8.f}}, 45.f);
        mgr->warpPref_Small = Noting("WarpSmall");
        mgr->warpPref_Middle = Noting("WarpMiddle");
        mgr->warpPref_Big = Noting("WarpBig");
        mgr->warpPref_Biggest = Noting("WarpBiggest");
        // Extends each warp template with the spawn animation while keeping its arrival note. The
        // old build function is copied into `note` first; calling `warp->build` from inside the
        // new one would make it call itself without end.
        for (Template* warp :
             {&mgr->warpPref_Small, &mgr->warpPref_Middle, &mgr->warpPref_Big, &mgr->warpPref_Biggest}) {
            auto note = warp->build;
            warp->build = [note](GameObject& go) {
                note(go);
                go.AddComponent<EnemySpawnAnim>();
            };
        }
        // Planes carry no Arrives component and so leave no entry in `arrivals`; PlanesOut counts
        // them through the pool instead.
        auto still = [](GameObject& go) { go.AddComponent<StillPlane>(); };
        mgr->enemyPlanePref = Template{.name = "Plane", .build = still};
        mgr->enemyPlane2Pref = Template{.name = "Plane2", .build = still};
        mgr->enemyStonePref = Template{.name = "Stone", .build = still};
        mgr->enemyStone2Pref = Template{.name = "Stone2", .build = still};
        mgr->enemyDieParticle = Template{.name = "EnemyDieParticle", .build = [](GameObject&) {}};
        auto flight = [](GameObject& go) { go.AddComponent<ParticleMove>(); };
        mgr->coinEffectPref = Template{.name = "CoinEffect", .build = flight};
        mgr->diamondEffectPref = Template{.name = "DiamondEffect", .build = flight};
        mgr->coinImage = MakeObject("CoinImage")->transform();
        mgr->diamondImage = MakeObject("DiamondImage")->transform();
        mgr->bonusPlanetPref = Noting("BonusPlanet");
        mgr->randomboxPref = Noting("Randombox");
        mgr->recoveryPlanetPref = Noting("RecoveryPlanet");
        mgr->powerUpPlanetPref = Noting("PowerUpPlanet");
        // Wakes the spawner. Anything it must find on waking has to be assigned above this line.
        host->SetActive(true);
    }

    // Makes one child per point, in the order given, so a point's place in the list is its child
    // index. All points share the same rotation.
    Ref<Transform> Group(const std::string& name, const std::vector<Vector2>& points, float rotation = 0.f) {
        GameObject* group = MakeObject(name);
        for (Vector2 p : points) {
            Transform* t = MakeObject(name + "Point", group)->transform();
            t->SetPosition(p);
            t->SetRotation(rotation);
        }
        return group->transform();
    }

    // Plays `group` as the current stage (counts restored), every world's planets being the named ones.
    PlanetStageGroup* Play(std::shared_ptr<PlanetStageGroup> group,
                           const std::vector<std::string>& names = {}) {
        // Restores the group's counts before the stage receives it, so a group can be played
        // again. The world lists are cleared before they are filled, so names do not pile up over
        // several calls; without names they stay empty.
        group->Init();
        stage->SetCurrentPlanetStage(group);
        for (StageWorld& world : scene.worlds->worlds) {
            world.worldPlanetList.clear();
            for (const std::string& name : names) world.worldPlanetList.push_back(PlanetPath(name));
        }
        // Keeps the group alive for the fixture, so that the raw pointer returned stays valid
        // until another group is played.
        current = group;
        return group.get();
    }
    // Needs an earlier Play and a wave still current, as both pointers are followed unchecked.
    // Call it again after the stage moves on, since a kept reference goes on naming the old wave.
    PlanetStage& Wave() { return *current->GetCurrentPlanetStageWave(); }

    // The flag is cleared before the event is raised, so that listeners reading it already see a
    // running stage. EndPlay and ContinuePlay keep the same order.
    void StartRun() {
        stage->endStage = false;
        buttons->OnStartButtonClickEvent.Raise();
    }
    void EndPlay() {
        stage->endStage = true;
        stage->StageClearEvent.Raise();
    }
    // Resumes through the stage's own event and not the start button's. It leaves `continueNum`
    // alone, so a test that depends on that count must set it.
    void ContinuePlay() {
        stage->endStage = false;
        stage->StageContinuEvent.Raise();
    }

    // Counts wake-ups under exactly this name, not objects still alive: after WarpSmall, A,
    // WarpSmall, the count for "WarpSmall" is 2, even if both have gone.
    int Count(const std::string& name) const {
        int n = 0;
        for (const Arrival& a : arrivals) n += a.name == name ? 1 : 0;
        return n;
    }
    // Reads 0 while the spawner has no plane pool yet, so it can be asked at any point after
    // SetUp.
    int PlanesOut() const { return mgr->enemyObjPool ? mgr->enemyObjPool->UsingPoolCnt() : 0; }

    StageScene scene;
    StageMgr* stage = nullptr;
    ButtonClick_UI* buttons = nullptr;
    PoolMgr* pools = nullptr;
    HeldAbilities* abilities = nullptr;
    ObjectPool* myPlanePool = nullptr;
    PlanetSpawnPoint* framing = nullptr;
    EnemyMgr* mgr = nullptr;
    std::shared_ptr<PlanetStageGroup> current;
};

}  // namespace EnemyMgrTesting
