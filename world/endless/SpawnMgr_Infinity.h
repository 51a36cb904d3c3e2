// SpawnMgr_Infinity: the spawner of the endless mode (one per "Main" scene, found through
// Singleton<SpawnMgr_Infinity>).
//
// It sleeps until the endless start (ButtonClick_UI.OnInfinityModeStartButtonClickEvent); then Init makes
// the eight plane and effect pools (by name, so a second start in one scene reuses them), collects the
// spawn points (the direct children of the five point parents, afresh on every start) and starts six
// named routines: "SpawnItem", "SpawnDia", "SpawnBoss", "SpawnDefaultEnemy", "EnemySpawnCtrl",
// "SpawnDestructibleEnemy". Each paces itself with the row of `settingInfoes` at ScoreMgr_Infinity's level,
// read anew at every use (a wait that has begun keeps its length).
//
// Squads (under the name "Squad"): weaving and straight lines of five planes 0.6 s apart, a fan of four
// volleys of five aimed at the player's planet, a spiral of 24 planes round one full turn; each announced
// by a warning marker and holding its point while it runs. Obstacles come through a warp portal at a free
// point more than 7 units from the player's planet and hold it until they die; a boss comes every
// bossSpawnTime + 2.2 s; items every itemSpawnTime at a random point in the middle of the view; diamonds
// every 15 to 25 s.
//
// End of the run (StageMgr.StageClearEvent): the six routines and every squad under way stop, so nothing
// is launched after the end; live obstacles and bosses are destroyed; every point is freed. Kills of
// planes, obstacles and bosses count for ScoreMgr_Infinity. Plane z is the point's: drawing order comes
// from the sorting order, never from a growing depth.
//
// Bad tables are logged once and that spawn is skipped: no level rows, an item table with no weight, a
// missing template or an empty point list. Units: world units, degrees, seconds of scaled time. Main
// thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/ObjectPool.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

class AbilitySpawn_Infinity;

// One row of the level table.
struct SettingInfoPerLevel {
    float defaultPlaneSpawnTime = 0.f;
    float OneTimSpawneNumOfDefaultPlane = 0.f;
    float obstacleSpawnTime = 0.f;
    float obstacleSolidity = 0.f;
    float patternPlaneSpawnTime = 0.f;
    float itemSpawnTime = 0.f;
    float slowEnemyChance = 0.f;
    int minWarning = 0;
    int maxWarning = 0;
    float bossSolidity = 0.f;
    float bossSpawnTime = 0.f;
};

struct ItemInfo {
    Template pref;
    float spawnProbability = 0.f;
};

enum class ObstacleSize { Small = 0 };

struct EnemySpawnInfo {
    Template pref;
    ObstacleSize size = ObstacleSize::Small;
    int startSpawnTime = 0;
    float spawnProbability = 0.f;
};

struct SpawnPoint {
    explicit SpawnPoint(Transform* tr) : pointTr(tr) {}
    Ref<Transform> pointTr;
    bool isUsed = false;
};

// The squads' shapes, in degrees added to the launch point's heading.
namespace EndlessSquad {
constexpr int kLinePlanes = 5;
constexpr float kLineStep = 0.6f;
constexpr int kFanVolleys = 4;
constexpr int kFanPlanes = 5;
constexpr float kFanStep = 0.5f;
constexpr int kSpiralPlanes = 24;
constexpr float kSpiralStep = 0.05f;
// Plane k of a fan volley: -20, -10, 0, 10, 20.
float FanEdgeAngle(int k);
// Plane k (1 to 24) of a spiral: 15 × k, one full turn in all.
float SpiralAngle(int k);
// The fan's heading: the rotation that turns up towards `target` (the negated clockwise angle).
float FanHeading(Vector2 from, Vector2 target);
}  // namespace EndlessSquad

class SpawnMgr_Infinity : public Singleton<SpawnMgr_Infinity> {
  public:
    static constexpr float kWarningWait = 1.f;
    static constexpr float kBossWarningWait = 2.2f;
    static constexpr float kWarpWait = 0.7f;
    static constexpr float kObstacleClearance = 7.f;
    static constexpr float kDiaMinWait = 15.f;
    static constexpr float kDiaMaxWait = 25.f;
    static inline const std::array<const char*, 6> kRoutineNames = {
        "SpawnItem",         "SpawnDia",       "SpawnBoss",
        "SpawnDefaultEnemy", "EnemySpawnCtrl", "SpawnDestructibleEnemy"};
    static constexpr const char* kSquadRoutine = "Squad";

    Ref<GameObject> shield;
    Ref<AbilitySpawn_Infinity> abilitySpawn;
    std::vector<SettingInfoPerLevel> settingInfoes;
    Template warningPref;
    Template diaPref;
    Template warp_small;
    std::vector<ItemInfo> items;
    std::vector<EnemySpawnInfo> enemySpawnInfoes;
    Ref<Transform> defaultEnemySpawnPointsTr;
    Ref<Transform> obstacleSpawnPointsTr;
    Ref<Transform> straightSpawnPointsTr;
    Ref<Transform> zSpawnPointsTr;
    Ref<Transform> bossSpawnPointsTr;
    Template myPlanePref;
    Template boss_1_pref;
    Template enemyDestroyEffectPref;
    Template zMovingPlanePref;
    Template defaultEnemyPref;
    Template straightEnemyPref;
    Template zMovingPlanePref_slow;
    Template defaultEnemyPref_slow;
    Template straightEnemyPref_slow;
    std::vector<Ref<Transform>> bossSpawnPoints;
    std::vector<Ref<Transform>> defaultEnemySpawnPoints;
    std::vector<SpawnPoint> obstacleSpawnPoints;
    std::vector<SpawnPoint> straightSpawnPoints;
    std::vector<SpawnPoint> zSpawnPoints;
    Ref<ObjectPool> defaultEnemyPool;
    Ref<ObjectPool> myPlanePool;
    Ref<ObjectPool> zMovingAirplanePool;
    Ref<ObjectPool> straightMovingAirplanePool;
    Ref<ObjectPool> enemyDestroyEffectPool;
    Ref<ObjectPool> defaultEnemyPool_slow;
    Ref<ObjectPool> zMovingAirplanePool_slow;
    Ref<ObjectPool> straightMovingAirplanePool_slow;
    int spawnCnt = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    bool IsRunning() const { return running_; }
    // The row at the current level (the last row past the table's end); null without a table.
    const SettingInfoPerLevel* CurrentRow() const;
    bool IsSlow() const;
    Vector2 GetInCamera() const;
    // A free point of `points` (for obstacles: farther than kObstacleClearance from the player's planet),
    // uniformly at random; null when none qualifies.
    SpawnPoint* PickFreePoint(std::vector<SpawnPoint>& points, bool keepClear);
    // A plane from `pool` at `point` turned to `rotation`, counted for the score when it dies.
    GameObject* LaunchPlane(ObjectPool* pool, Transform* point, float rotation);
    void SpawnWarning(Vector2 position);
    // An item of the table at `position`; nothing (logged once) when no row has a weight.
    GameObject* SpawnItem(Vector2 position);
    // The obstacles and bosses alive now.
    int LiveHazardCount() const;

    Routine SpawnDefaultEnemy();
    Routine EnemySpawnCtrl();
    Routine SpawnZMovingAirplane();
    Routine SpawnStraightMovingAirplane();
    Routine SpawnFanShapeMovingAirPlane();
    Routine SpawnRotationMovingAirPlane();
    Routine SpawnDestructibleEnemy();
    Routine SpawnBoss();
    Routine SpawnItemRoutine();
    Routine SpawnDia();

  private:
    void Wire();
    void OnStart();
    void OnEnd();
    void StartSquad(Routine (SpawnMgr_Infinity::*squad)());
    Routine SpawnLine(bool weaving);
    // A free point of `points`, held and announced by a warning; null when none is free.
    SpawnPoint* TakePoint(std::vector<SpawnPoint>& points);
    ObjectPool* StraightPool() const;
    Routine SpawnEffect(Ref<GameObject> spawnObj, Ref<GameObject> warpObj);
    void CollectPoints();
    void MakePools();
    void Toughen(GameObject* planet, float solidity);
    void KeepHazard(GameObject* hazard);
    Vector2 PlayerPlanet() const;
    void ReportOnce(const std::string& key, const std::string& text);

    bool running_ = false;
    bool wired_ = false;
    std::vector<ScopedConnection> connections_;
    std::vector<Ref<GameObject>> hazards_;
    std::vector<std::string> reported_;
};
