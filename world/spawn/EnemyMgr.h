// EnemyMgr: the spawner of the numbered stages (one per "Main" scene, found through Singleton<EnemyMgr>).
//
// Waves: SpawnEnemyPlanet lays out the current wave's initial planets on the stage grid (the children of
// `enemyPlanetSpawnGroup`; cell (x, y) is point y + 11 × x), each a uniform pick among the world's planet
// templates of the cell's size, behaviour and boss flag, placed in the stage's framing (planetSpawnPoint),
// armed (a boss with its own loadouts, any other planet with a weighted draw per turret set, whose cool
// time becomes its shootSpeed), toughened for the stage (not during the first-run tutorial) and warped in
// (the size's portal opens, "Warp" plays, the planet appears 0.7 s later). The relay countdown
// (planetSpawnIntervalTime) and each death (after planetDestroySpawnIntervalTime) bring the wave's relay
// planets one at a time into free cells at least as big as them; a count is spent only on placement.
// Each planet's death, in order: StageMgr counts the kill, the death relay starts, the cell is freed
// (a teleporting planet frees its own), the planet leaves `enemyPlanets`, a coin flies to the HUD.
//
// Timed spawns, from the start event on: "Spawn" (plane waves, or stones from world 2 on; at most 30 planes
// out; it also runs the relay countdown) and the four timers "_CreateBonusPlanet", "_CreateRecoveryPlanet",
// "_CreatePowerUpPlanet", "_CreateRandomBox" (not at the start of the first-run tutorial). Coin and diamond
// flights, the hangar try-out planes (at most 20 out). Stones start across the top edge of the screen
// (x between the world x of viewport (0, 1) and (1, 1)), a whole 0 to 4 units above it.
//
// End and continue: nothing is spawned once play has ended (StageMgr::endStage, or StageClearEvent until a
// continue): no wave, relay, plane, stone or special planet, the death relay included. StageClearEvent
// stops every routine; StageContinuEvent first lays out a wave that came due while play was over, places
// one relay planet when the wave has no cell in use, then starts "Spawn" and the four timers afresh.
//
// `targetDestructible` is the player's piece every enemy aims at; `enemyPlanets` the live enemy planets in
// order of placement. Set by the scene builder: the templates, groups, HUD targets and planetSpawnPoint.
// The event wiring is made at creation, or at Start for a manager built before the stage hub or the
// buttons. A planet template's size, behaviour and boss flag are read once per path from a copy built
// under an inactive holder (it never wakes). Missing pieces (templates, points, pools, a grid cell outside
// the grid) are logged once and the spawn is skipped. SpawnEnemyPlanet is virtual so that tests can stand in
// for the spawner. Main thread; scaled time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/PlanetSize.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

class Destructible;
class EnemyPlanet;
class PlanetSpawnPoint;
class PlanetStage;
struct StagePlanet;

class EnemyMgr : public Singleton<EnemyMgr> {
  public:
    static constexpr int kGridRows = 11;
    static constexpr float kWarpInWait = 0.7f;
    static constexpr int kMaxPlanes = 30;
    static constexpr int kMaxPreviewPlanes = 20;
    static constexpr const char* kEnemyPoolName = "Enemy";

    Template warpPref_Small;
    Template warpPref_Middle;
    Template warpPref_Big;
    Template warpPref_Biggest;
    Template bonusPlanetPref;
    Template randomboxPref;
    Template recoveryPlanetPref;
    Template powerUpPlanetPref;
    Template enemyPlanePref;
    Template enemyPlane2Pref;
    Template enemyStonePref;
    Template enemyStone2Pref;
    Ref<Transform> enemySpawnGroup;
    Ref<Transform> powerUpPlanetSpawnGroup;
    Ref<Transform> enemyPlanetSpawnGroup;
    Ref<Transform> bonusPlanetSpawnGroup;
    Ref<Transform> previewPlaneSpawnGroup;
    Template enemyDieParticle;
    Ref<Destructible> targetDestructible;
    std::vector<Ref<Transform>> enemySpawnPoints;
    std::vector<Ref<Transform>> enemyPlanetSpawnPoints;
    std::vector<Ref<Transform>> bonusPlanetSpawnPoints;
    std::vector<Ref<Transform>> prviewPlaneSpawnPoints;
    std::vector<Ref<Transform>> powerUpPlanetSpawnPoints;
    Ref<PlanetSpawnPoint> planetSpawnPoint;
    Ref<Transform> coinImage;
    Ref<Transform> diamondImage;
    Template coinEffectPref;
    Template diamondEffectPref;
    Ref<ObjectPool> enemyObjPool;
    Ref<ObjectPool> enemyDieParticlePool;
    Ref<ObjectPool> coinEffectPool;
    Ref<ObjectPool> diamondEffectPool;
    std::vector<Ref<EnemyPlanet>> enemyPlanets;
    float relaySpawnIntervalTime = 0.f;
    bool isStone = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // --- Waves ---------------------------------------------------------------------------------------------
    virtual void SpawnEnemyPlanet();
    void RelaySpawnEnemyPlanet();
    // The size drawn for the next relay planet goes to `size` even when no slot fits (null then).
    StagePlanet* GetPlanetSizeInEmptyPlanetStage(PlanetStage& wave, PlanetSize& size);
    void RecoveryRelaySpawn();
    Routine RelaySpawn();
    Routine DestroyRelaySpawn();
    Routine EnemyPlanetSpawn(GameObject* planet);
    void InitSpawnPoint();

    // --- Timed spawns --------------------------------------------------------------------------------------
    void CreateEnemyPool();
    void Spawner();
    void CreateBonusPlanet();
    Routine Spawn();
    void SpawnEnemy();
    void SpawnEnemyPlane();
    void SpawnEnemyStone();
    void CoinEffect(Transform* target);
    void DiamondEffect(Transform* target);
    Routine PreviewPlaneSpawn();
    void PreviewSpawnPlane();

  private:
    // What a planet template declares, read once per template path.
    struct PlanetKind {
        bool known = false;
        PlanetSize size = PlanetSize::Small;
        PlanetProperty property = PlanetProperty::Default;
        bool isBose = false;
    };
    void WireEvents();
    void OnPlayEnd();
    void OnContinue();
    void StartPlaneWaves();
    void StartTimers();
    bool PlayEnded() const;
    // The point in the current stage's framing.
    Vector2 Framed(Vector2 position);
    const PlanetKind& KindOf(const std::string& path);
    // The world's templates for a cell: same size and behaviour, boss or not.
    std::vector<const Template*> Candidates(PlanetSize size, PlanetProperty property, bool isBose);
    // Places a planet of the candidates in a cell of the wave; false (nothing changed) when it cannot.
    bool PlacePlanet(PlanetStage& wave, StagePlanet& cell, const std::vector<const Template*>& candidates);
    void Arm(EnemyPlanet& planet);
    void Toughen(EnemyPlanet& planet, float waveRatio);
    void ListenToDeath(EnemyPlanet& planet, StagePlanet* cell, bool teleport);
    void OpenPortal(PlanetSize size, Vector3 position);
    // Pops a plane or stone and hands it the pools; null when the pool is missing.
    GameObject* PopEnemy();
    // Sends a pooled plane from a random point, turned as the point, while fewer than `cap` are out;
    // `framed`: the point's position in the stage framing.
    void Launch(const std::vector<Ref<Transform>>& points, int cap, bool framed);
    void Fly(const Ref<ObjectPool>& pool, const Ref<Transform>& counter, Transform* target);
    Routine TimedSpawn(int timer);
    // Logs `text` the first time `key` is reported.
    void ReportOnce(const std::string& key, const std::string& text);

    std::vector<ScopedConnection> startConnections_;
    bool stageWired_ = false;
    bool buttonsWired_ = false;
    bool playEnded_ = false;
    bool waveDue_ = false;
    Ref<GameObject> probeHolder_;
    std::map<std::string, PlanetKind> kinds_;
    std::vector<std::string> reported_;
};
