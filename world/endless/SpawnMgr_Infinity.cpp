/*
 * Runs the endless mode's spawning from the start button to the stage's clear event. Wire connects
 * both; OnStart builds pools and points and then starts six named routines, most of them with
 * waits taken from the current level's row, so a new level takes effect as they next read it.
 * Planes come from pools through LaunchPlane, while obstacles and bosses are instantiated and kept
 * in hazards_ for removal. The running_ flag gates launches, and the isUsed flags keep obstacles
 * and squads off each other's points. OnEnd stops the routines before it clears hazards and flags.
 */
#include "world/endless/SpawnMgr_Infinity.h"

#include <algorithm>
#include <limits>

#include "core/endless/InfinityModeMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/framework/MyExtension.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"
#include "world/spawn/EnemySpawnAnim.h"

namespace EndlessSquad {

// Degrees off the fan's heading for plane k: 0 gives -20, 2 gives 0 and 4 gives 20, so indices 0
// to 4 lie evenly about the heading.
float FanEdgeAngle(int k) {
    return -20.f + 10.f * static_cast<float>(k);
}

// Each plane is turned 15 degrees further than the one before: k = 1 gives 15, and k = 24 would
// close the full circle at 360.
float SpiralAngle(int k) {
    return 15.f * static_cast<float>(k);
}

float FanHeading(Vector2 from, Vector2 target) {
    return -Extension::MyExtension::GetAngle(from, target);
}

}  // namespace EndlessSquad

namespace {
// One row of the pool table. The pointers to members let one loop in MakePools read each template
// and store its pool in the matching field.
struct PoolSpec {
    const char* name;
    Ref<ObjectPool> SpawnMgr_Infinity::*field;
    Template SpawnMgr_Infinity::*pref;
    int count;
};
// The names are the ones other parts look the pools up by (two end in "_Slow", one in "_slow").
const PoolSpec kPools[] = {
    {"DefaultEnemyPool", &SpawnMgr_Infinity::defaultEnemyPool, &SpawnMgr_Infinity::defaultEnemyPref, 100},
    {"DefaultMyPlanePool", &SpawnMgr_Infinity::myPlanePool, &SpawnMgr_Infinity::myPlanePref, 30},
    {"ZMovingPool", &SpawnMgr_Infinity::zMovingAirplanePool, &SpawnMgr_Infinity::zMovingPlanePref, 50},
    {"StraightMovingAirplanePool", &SpawnMgr_Infinity::straightMovingAirplanePool,
     &SpawnMgr_Infinity::straightEnemyPref, 50},
    {"DestroyEffectPool", &SpawnMgr_Infinity::enemyDestroyEffectPool,
     &SpawnMgr_Infinity::enemyDestroyEffectPref, 50},
    {"ZMovingPool_Slow", &SpawnMgr_Infinity::zMovingAirplanePool_slow,
     &SpawnMgr_Infinity::zMovingPlanePref_slow, 50},
    {"StraightMovingAirplanePool_Slow", &SpawnMgr_Infinity::straightMovingAirplanePool_slow,
     &SpawnMgr_Infinity::straightEnemyPref_slow, 50},
    {"DefaultEnemyPool_slow", &SpawnMgr_Infinity::defaultEnemyPool_slow,
     &SpawnMgr_Infinity::defaultEnemyPref_slow, 50},
};
}  // namespace

// --- Wiring, start and end ---------------------------------------------------------------------------------

void SpawnMgr_Infinity::Awake() {
    Wire();
}

void SpawnMgr_Infinity::Start() {
    // Built before the stage hub or the buttons: wired once they are awake.
    Wire();
}

void SpawnMgr_Infinity::OnDestroy() {
    // Going with the scene: what goes with it drops nothing.
    running_ = false;
}

// Both hubs must exist before anything is connected. Since wired_ is set only then, a failed try
// in Awake leaves Start free to try again, and a later call cannot connect the events twice.
void SpawnMgr_Infinity::Wire() {
    if (wired_) return;
    ButtonClick_UI* buttons = ButtonClick_UI::Instance();
    StageMgr* stage = StageMgr::Instance();
    if (!buttons || !stage) return;
    wired_ = true;
    connections_.emplace_back(Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { OnStart(); }));
    connections_.emplace_back(Listen(stage->StageClearEvent, [this] { OnEnd(); }));
    if (ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance())
        score->maxLevel = static_cast<int>(settingInfoes.size());
}

// A start during a run is ignored, as it would start the routines again and rebuild the point
// lists while squads hold pointers into them.
void SpawnMgr_Infinity::OnStart() {
    if (running_) return;
    Init();
    // Several routines dereference CurrentRow() without a check, so they must not start with an
    // empty table.
    if (settingInfoes.empty()) {
        ReportOnce("rows", "SpawnMgr_Infinity: no level rows, nothing spawns");
        return;
    }
    // Raised before the routines start, since LaunchPlane refuses to work while it is false.
    running_ = true;
    // The names come from kRoutineNames, the list OnEnd walks to stop the routines; one started
    // without a name there would outlive the run.
    StartRoutine(kRoutineNames[0], [this] { return SpawnItemRoutine(); });
    StartRoutine(kRoutineNames[1], [this] { return SpawnDia(); });
    StartRoutine(kRoutineNames[2], [this] { return SpawnBoss(); });
    StartRoutine(kRoutineNames[3], [this] { return SpawnDefaultEnemy(); });
    StartRoutine(kRoutineNames[4], [this] { return EnemySpawnCtrl(); });
    StartRoutine(kRoutineNames[5], [this] { return SpawnDestructibleEnemy(); });
}

void SpawnMgr_Infinity::OnEnd() {
    // Raised once more in the endless mode it finds nothing left to stop.
    if (!running_) return;
    // Cleared first. The portal routines started by SpawnDestructibleEnemy have no name and are
    // not stopped here, so SpawnEffect reads this flag when its wait ends.
    running_ = false;
    for (const char* name : kRoutineNames) StopRoutine(name);
    StopRoutine(kSquadRoutine);
    for (const Ref<GameObject>& hazard : hazards_)
        if (hazard) ::Destroy(hazard.get());
    hazards_.clear();
    // A squad stopped during its waits does not reach its own release, so the points are freed
    // here.
    for (auto* list : {&obstacleSpawnPoints, &straightSpawnPoints, &zSpawnPoints})
        for (SpawnPoint& p : *list) p.isUsed = false;
}

void SpawnMgr_Infinity::Init() {
    if (ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance())
        score->maxLevel = static_cast<int>(settingInfoes.size());
    MakePools();
    CollectPoints();
}

// A missing template is reported and the loop goes on, so one gap costs one kind of object;
// LaunchPlane accepts the null pool that may result.
void SpawnMgr_Infinity::MakePools() {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) {
        ReportOnce("pools", "SpawnMgr_Infinity: no pool manager, no planes");
        return;
    }
    for (const PoolSpec& spec : kPools) {
        const Template& pref = this->*spec.pref;
        if (!pref.build) {
            ReportOnce(spec.name, std::string("SpawnMgr_Infinity: no template for ") + spec.name);
            continue;
        }
        this->*spec.field = pools->CreatePool(spec.name, pref, spec.count);
    }
}

// The lists are cleared before filling, so a second run does not hold a point twice. The rebuild
// invalidates SpawnPoint pointers into them, so it must not happen during a run.
void SpawnMgr_Infinity::CollectPoints() {
    auto children = [](Transform* parent) {
        std::vector<Transform*> out;
        if (!parent) return out;
        for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
        return out;
    };
    defaultEnemySpawnPoints.clear();
    bossSpawnPoints.clear();
    obstacleSpawnPoints.clear();
    straightSpawnPoints.clear();
    zSpawnPoints.clear();
    for (Transform* t : children(defaultEnemySpawnPointsTr.get())) defaultEnemySpawnPoints.emplace_back(t);
    for (Transform* t : children(obstacleSpawnPointsTr.get())) obstacleSpawnPoints.emplace_back(t);
    for (Transform* t : children(straightSpawnPointsTr.get())) straightSpawnPoints.emplace_back(t);
    for (Transform* t : children(zSpawnPointsTr.get())) zSpawnPoints.emplace_back(t);
    for (Transform* t : children(bossSpawnPointsTr.get())) bossSpawnPoints.emplace_back(t);
}

// --- Shared operations -------------------------------------------------------------------------------------

const SettingInfoPerLevel* SpawnMgr_Infinity::CurrentRow() const {
    if (settingInfoes.empty()) return nullptr;
    ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance();
    int level = score ? score->GetLevel() : 0;
    // Keeps the level inside the table: with five rows, level 7 uses row 4, so the last row stays
    // in force for higher levels.
    level = std::clamp(level, 0, static_cast<int>(settingInfoes.size()) - 1);
    return &settingInfoes[static_cast<size_t>(level)];
}

// The chance is in percent: 25 makes about one plane in four slow, and 100 makes each one slow.
// The draw is new at every call, so callers ask once per plane.
bool SpawnMgr_Infinity::IsSlow() const {
    const SettingInfoPerLevel* row = CurrentRow();
    if (!row) return false;
    // Drawn from the smallest positive value so that a chance of 0 never gives a slow plane.
    return Random::Range(std::numeric_limits<float>::denorm_min(), 100.f) <= row->slowEnemyChance;
}

// Keeps a tenth of the view free at each edge: a view from x = -5 to 5 gives points between -4 and
// 4. Without a main camera the result is the origin.
Vector2 SpawnMgr_Infinity::GetInCamera() const {
    Camera* camera = Camera::main();
    if (!camera) return {};
    Vector3 low = camera->ViewportToWorldPoint({0.1f, 0.1f, 0.f});
    Vector3 high = camera->ViewportToWorldPoint({0.9f, 0.9f, 0.f});
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
}

Vector2 SpawnMgr_Infinity::PlayerPlanet() const {
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    return mode && mode->myPlanet ? Vector2(mode->myPlanet->position()) : Vector2{};
}

// Draws among the points that are neither taken nor gone. With keepClear it also leaves out points
// at kObstacleClearance or nearer to the player's planet; without a planet that test is skipped.
// Null means no point is left, and the caller gives up its spawn. The result points into the list,
// so it holds until CollectPoints runs again.
SpawnPoint* SpawnMgr_Infinity::PickFreePoint(std::vector<SpawnPoint>& points, bool keepClear) {
    std::vector<SpawnPoint*> free;
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    Transform* planet = mode ? mode->myPlanet.get() : nullptr;
    for (SpawnPoint& p : points) {
        if (p.isUsed || !p.pointTr) continue;
        if (keepClear && planet &&
            Vector3::Distance(p.pointTr->position(), planet->position()) <= kObstacleClearance)
            continue;
        free.push_back(&p);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

GameObject* SpawnMgr_Infinity::LaunchPlane(ObjectPool* pool, Transform* point, float rotation) {
    if (!running_ || !pool || !point) return nullptr;
    GameObject* plane = pool->Pop();
    plane->transform()->SetPosition(point->position());
    plane->transform()->SetRotation(rotation);
    if (auto* enemy = plane->GetComponent<Enemy>()) {
        enemy->SetPool(pool, myPlanePool.get(), enemyDestroyEffectPool.get());
        // Assigned, not added: planes return from the pool for reuse, and added handlers would
        // count one kill several times.
        enemy->DieEvent = [] {
            if (ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance())
                score->IncreaseNumOfDestroyedPlane();
        };
    }
    // Done last, so that the pose, the pools and the handler are in place when activation reaches
    // the plane's components.
    plane->SetActive(true);
    return plane;
}

void SpawnMgr_Infinity::SpawnWarning(Vector2 position) {
    if (!warningPref.build) return;
    Instantiate(warningPref, {position.x, position.y, 0.f}, 0.f);
}

GameObject* SpawnMgr_Infinity::SpawnItem(Vector2 position) {
    std::vector<float> weights;
    // Kept in table order, so the index drawn from the weights is also the index of the item.
    for (const ItemInfo& item : items) weights.push_back(item.spawnProbability);
    std::optional<int> pick = Extension::MyExtension::GetRandomIndex(weights);
    if (!pick) {
        ReportOnce("items", "SpawnMgr_Infinity: the item table has no weight, no item spawns");
        return nullptr;
    }
    const Template& pref = items[static_cast<size_t>(*pick)].pref;
    if (!pref.build) return nullptr;
    return Instantiate(pref, {position.x, position.y, 0.f}, 0.f);
}

int SpawnMgr_Infinity::LiveHazardCount() const {
    return static_cast<int>(std::count_if(hazards_.begin(), hazards_.end(),
                                          [](const Ref<GameObject>& h) { return static_cast<bool>(h); }));
}

void SpawnMgr_Infinity::KeepHazard(GameObject* hazard) {
    // Dead ones are dropped as new ones come, so the list stays as long as the live hazards.
    std::erase_if(hazards_, [](const Ref<GameObject>& h) { return !h; });
    hazards_.emplace_back(hazard);
}

void SpawnMgr_Infinity::Toughen(GameObject* planet, float solidity) {
    auto* p = planet ? planet->GetComponent<Planet>() : nullptr;
    if (!p) return;
    for (const Ref<Destructible>& piece : p->destructibles)
        if (piece) piece->SetSolidity(solidity);
}

// The routines can meet the same gap in every round, so a key already reported is not logged again
// by this object.
void SpawnMgr_Infinity::ReportOnce(const std::string& key, const std::string& text) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    Log::Warning(text);
}

// --- Default planes ----------------------------------------------------------------------------------------

Routine SpawnMgr_Infinity::SpawnDefaultEnemy() {
    co_await NextFrame();
    for (;;) {
        // The count is compared as a float, so a fraction adds a plane: 2.5 lets i = 0, 1 and 2
        // pass and makes three tries. Points are drawn with repeats, so two planes may share one.
        for (int i = 0; CurrentRow() && static_cast<float>(i) < CurrentRow()->OneTimSpawneNumOfDefaultPlane;
             ++i) {
            if (defaultEnemySpawnPoints.empty()) {
                ReportOnce("defaultPoints", "SpawnMgr_Infinity: no default-plane points");
                break;
            }
            ++spawnCnt;
            Transform* point =
                defaultEnemySpawnPoints[static_cast<size_t>(Random::Range(
                                            0, static_cast<int>(defaultEnemySpawnPoints.size())))]
                    .get();
            ObjectPool* pool = IsSlow() ? defaultEnemyPool_slow.get() : defaultEnemyPool.get();
            if (point) LaunchPlane(pool, point, point->rotation());
        }
        // Also reached after the break above, so a round without points or rows still waits before
        // the next.
        co_await WaitForSeconds(CurrentRow() ? CurrentRow()->defaultPlaneSpawnTime : 1.f);
    }
}

// --- Squads ------------------------------------------------------------------------------------------------

void SpawnMgr_Infinity::StartSquad(Routine (SpawnMgr_Infinity::*squad)()) {
    // All squads run under the one name that OnEnd stops. Starting one does not wait for it, so
    // several can be under way together.
    StartRoutine(kSquadRoutine, [this, squad] { return (this->*squad)(); });
}

Routine SpawnMgr_Infinity::EnemySpawnCtrl() {
    co_await NextFrame();
    co_await WaitForSeconds(CurrentRow()->patternPlaneSpawnTime);
    for (;;) {
        // The draw gives 0 to 3: about half of the rounds bring lines, a quarter a fan and a
        // quarter a spiral.
        switch (Random::Range(0, 4)) {
            case 0:
            case 1: {
                const bool weaving = Random::Range(0, 2) == 0;
                // The bound is drawn anew before every squad.
                for (int i = 0; i < Random::Range(CurrentRow()->minWarning, CurrentRow()->maxWarning); ++i)
                    StartSquad(weaving ? &SpawnMgr_Infinity::SpawnZMovingAirplane
                                       : &SpawnMgr_Infinity::SpawnStraightMovingAirplane);
                break;
            }
            case 2:
                StartSquad(&SpawnMgr_Infinity::SpawnFanShapeMovingAirPlane);
                break;
            default:
                StartSquad(&SpawnMgr_Infinity::SpawnRotationMovingAirPlane);
                break;
        }
        co_await WaitForSeconds(CurrentRow()->patternPlaneSpawnTime);
    }
}

// Marks the point as taken and shows the warning there. The caller has to free the point when its
// squad is done. The distance to the planet is not checked, unlike for obstacles.
SpawnPoint* SpawnMgr_Infinity::TakePoint(std::vector<SpawnPoint>& points) {
    SpawnPoint* point = PickFreePoint(points, false);
    if (!point) return nullptr;
    point->isUsed = true;
    SpawnWarning(point->pointTr->position());
    return point;
}

ObjectPool* SpawnMgr_Infinity::StraightPool() const {
    return IsSlow() ? straightMovingAirplanePool_slow.get() : straightMovingAirplanePool.get();
}

Routine SpawnMgr_Infinity::SpawnZMovingAirplane() {
    co_await SpawnLine(true);
}

Routine SpawnMgr_Infinity::SpawnStraightMovingAirplane() {
    co_await SpawnLine(false);
}

Routine SpawnMgr_Infinity::SpawnLine(bool weaving) {
    co_await NextFrame();
    SpawnPoint* point = TakePoint(weaving ? zSpawnPoints : straightSpawnPoints);
    if (!point) co_return;
    // Watches the point across the waits: should its transform be destroyed, the loop ends and the
    // flag is still released.
    Ref<Transform> tr = point->pointTr;
    co_await WaitForSeconds(kWarningWait);
    for (int i = 0; i < EndlessSquad::kLinePlanes && tr; ++i) {
        // Drawn for each plane, so one line can mix slow and normal planes.
        ObjectPool* pool =
            weaving ? (IsSlow() ? zMovingAirplanePool_slow.get() : zMovingAirplanePool.get())
                    : (IsSlow() ? straightMovingAirplanePool_slow.get() : straightMovingAirplanePool.get());
        LaunchPlane(pool, tr.get(), tr->rotation());
        co_await WaitForSeconds(EndlessSquad::kLineStep);
    }
    point->isUsed = false;
}

Routine SpawnMgr_Infinity::SpawnFanShapeMovingAirPlane() {
    co_await NextFrame();
    SpawnPoint* point = TakePoint(obstacleSpawnPoints);
    if (!point) co_return;
    Ref<Transform> tr = point->pointTr;
    co_await WaitForSeconds(kWarningWait);
    // Aimed once, after the warning, so all volleys keep this direction however the planet moves
    // between them.
    const float heading = tr ? EndlessSquad::FanHeading(tr->position(), PlayerPlanet()) : 0.f;
    for (int volley = 0; volley < EndlessSquad::kFanVolleys && tr; ++volley) {
        for (int k = 0; k < EndlessSquad::kFanPlanes; ++k) {
            ObjectPool* pool =
                IsSlow() ? straightMovingAirplanePool_slow.get() : straightMovingAirplanePool.get();
            LaunchPlane(pool, tr.get(), heading + EndlessSquad::FanEdgeAngle(k));
        }
        co_await WaitForSeconds(EndlessSquad::kFanStep);
    }
    point->isUsed = false;
}

Routine SpawnMgr_Infinity::SpawnRotationMovingAirPlane() {
    co_await NextFrame();
    SpawnPoint* point = TakePoint(obstacleSpawnPoints);
    if (!point) co_return;
    Ref<Transform> tr = point->pointTr;
    co_await WaitForSeconds(kWarningWait);
    // Starts at 1, so the first plane already leaves 15 degrees off the point's own rotation; the
    // wait after each plane spreads the turn over time.
    for (int k = 1; k <= EndlessSquad::kSpiralPlanes && tr; ++k) {
        ObjectPool* pool =
            IsSlow() ? straightMovingAirplanePool_slow.get() : straightMovingAirplanePool.get();
        LaunchPlane(pool, tr.get(), tr->rotation() + EndlessSquad::SpiralAngle(k));
        co_await WaitForSeconds(EndlessSquad::kSpiralStep);
    }
    point->isUsed = false;
}

// --- Obstacles and the boss --------------------------------------------------------------------------------

Routine SpawnMgr_Infinity::SpawnDestructibleEnemy() {
    co_await NextFrame();
    for (;;) {
        // The wait stands ahead of each continue, so a round that spawns nothing still suspends
        // and the loop cannot hang the frame.
        co_await WaitForSeconds(CurrentRow()->obstacleSpawnTime);
        if (enemySpawnInfoes.empty()) continue;
        const EnemySpawnInfo& info = enemySpawnInfoes[static_cast<size_t>(
            Random::Range(0, static_cast<int>(enemySpawnInfoes.size())))];
        SpawnPoint* point = PickFreePoint(obstacleSpawnPoints, true);
        if (!point || !info.pref.build) continue;
        // Taken until the obstacle's death event or the end of the run, so no other obstacle, fan
        // or spiral starts here meanwhile.
        point->isUsed = true;
        Vector3 at = point->pointTr->position();
        GameObject* obstacle = Instantiate(info.pref, at, 0.f);
        GameObject* warp = warp_small.build ? Instantiate(warp_small, at, 0.f) : nullptr;
        Toughen(obstacle, CurrentRow()->obstacleSolidity);
        // The death handler finds its point by transform, since a SpawnPoint pointer would not
        // survive a rebuild of the list.
        Ref<Transform> held = point->pointTr;
        if (auto* death = obstacle->GetComponent<DestroyPlanet>())
            death->EnemyPlanetDieEvent.Add(
                [this, held] {
                    for (SpawnPoint& p : obstacleSpawnPoints)
                        if (p.pointTr == held) p.isUsed = false;
                    if (ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance())
                        score->IncreaseNumOfDestroyedObstacle();
                },
                this);
        KeepHazard(obstacle);
        obstacle->SetActive(false);
        if (warp) warp->SetActive(false);
        StartRoutine(SpawnEffect(obstacle, warp));
    }
}

// The parameters are Refs held by value: they live in the routine across the wait and show whether
// an object was destroyed meanwhile.
Routine SpawnMgr_Infinity::SpawnEffect(Ref<GameObject> spawnObj, Ref<GameObject> warpObj) {
    if (warpObj) {
        warpObj->SetActive(true);
        if (auto* anim = warpObj->GetComponent<EnemySpawnAnim>()) anim->SpawnAnim();
    }
    co_await WaitForSeconds(kWarpWait);
    // Destroyed at the end of the run while the portal was still opening: it never comes.
    if (spawnObj && running_) spawnObj->SetActive(true);
}

Routine SpawnMgr_Infinity::SpawnBoss() {
    co_await NextFrame();
    for (;;) {
        co_await WaitForSeconds(CurrentRow()->bossSpawnTime);
        if (bossSpawnPoints.empty() || !boss_1_pref.build) {
            ReportOnce("boss", "SpawnMgr_Infinity: no boss point or template");
            continue;
        }
        Ref<Transform> point =
            bossSpawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(bossSpawnPoints.size())))];
        if (!point) continue;
        SpawnWarning(point->position());
        // This wait is part of the loop, so bosses come bossSpawnTime plus kBossWarningWait apart.
        // The point can go meanwhile, hence the second check.
        co_await WaitForSeconds(kBossWarningWait);
        if (!point) continue;
        GameObject* boss = Instantiate(boss_1_pref, point->position(), point->rotation());
        if (auto* death = boss->GetComponent<DestroyPlanet>())
            death->EnemyPlanetDieEvent.Add(
                [] {
                    if (ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance()) score->IncreaseNumOfBoss();
                },
                this);
        KeepHazard(boss);
        Toughen(boss, CurrentRow()->bossSolidity);
    }
}

// --- Items and diamonds ------------------------------------------------------------------------------------

Routine SpawnMgr_Infinity::SpawnItemRoutine() {
    co_await NextFrame();
    for (;;) {
        co_await WaitForSeconds(CurrentRow()->itemSpawnTime);
        // The item is not kept as a hazard; a pickup removes itself at the end of the run through
        // GoAtTheEnd.
        SpawnItem(GetInCamera());
    }
}

Routine SpawnMgr_Infinity::SpawnDia() {
    co_await NextFrame();
    for (;;) {
        // Drawn anew each round, so diamonds come at uneven intervals that do not depend on the
        // level.
        co_await WaitForSeconds(Random::Range(kDiaMinWait, kDiaMaxWait));
        if (!diaPref.build) continue;
        Vector2 at = GetInCamera();
        Instantiate(diaPref, {at.x, at.y, 0.f}, 0.f);
    }
}
