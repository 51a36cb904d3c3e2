// EnemyMgr: the spawner of the numbered stages (one per "Main" scene, found through Singleton<EnemyMgr>).
//
// Waves: SpawnEnemyPlanet lays out the current wave's initial planets on the stage grid (the children of
// `enemyPlanetSpawnGroup`; cell (x, y) is point y + 11 × x), arms and toughens them and warps them in; the
// relay countdown and each death bring the wave's further planets one at a time into fitting free cells.
// Every planet's death is reported to StageMgr. Timed spawns: plane waves (or stones from world 2 on),
// the bonus, gem-box, recovery and power-up planets on their named routines, coin and diamond flights, the
// hangar try-out planes. StageClearEvent stops every timer; StageContinuEvent restarts them.
//
// `targetDestructible` is the player's piece every enemy aims at; `enemyPlanets` the live enemy planets in
// order of placement. Set by the scene builder: the templates, groups, HUD targets and planetSpawnPoint.
// SpawnEnemyPlanet is virtual so that tests can stand in for the spawner. Main thread; scaled time.
#pragma once

#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "core/PlanetSize.h"
#include "core/Singleton.h"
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
};
