/*
 * Spawns enemies through coroutines that button and stage events start and stop. The start event
 * makes the pools, then starts the plane and timer loops and lays out the first wave. Each planet
 * passes through candidate choice, placement, arming, toughening and death wiring, and its death
 * starts the next relay. The relay counts and cells belong to the stage data, so they are changed
 * in place, and a count taken for a planet that cannot be placed is given back. Loops are stopped
 * by name; the death relay has none and relies on the end-of-play check when it wakes.
 */
#include "world/spawn/EnemyMgr.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "core/anim/ParticleMove.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/enemies/EnemyEquipment.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/enemies/TeleportEnemy.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"
#include "world/spawn/EnemySpawnAnim.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {
// Running loops are found by these strings, so starting and stopping must use the same constant.
constexpr const char* kPlaneWaves = "Spawn";
constexpr const char* kRelayCountdown = "RelaySpawn";
constexpr float kRelayTick = 0.1f;
// Ten ticks of 0.1 do not sum to exactly 1 in floats; without the slack an interval of 3 s would last 3.1.
constexpr float kRelaySlack = 1e-4f;
constexpr float kFirstPlaneWait = 1.5f;
constexpr float kPreviewPlaneWait = 3.f;
constexpr int kEnemyPoolSize = 20;
constexpr int kEffectPoolSize = 10;

// One timed special planet: its routine name, template, spawn points and the whole seconds it waits,
// drawn from [minSeconds, maxSeconds). Listed in the order they are started.
struct Timer {
    const char* name;
    // Pointers to members, so the table can be constexpr while each spawn reads what the manager
    // holds at that moment.
    Template EnemyMgr::*pref;
    std::vector<Ref<Transform>> EnemyMgr::*points;
    int minSeconds;
    int maxSeconds;
    // When set, TimedSpawn divides the drawn wait by the value of the held recovery ability.
    bool recovery;
};
// Three rows share bonusPlanetSpawnPoints. The upper bound is excluded, so 30 and 40 give waits of
// 30 to 39 s.
constexpr Timer kTimers[] = {
    {"_CreateBonusPlanet", &EnemyMgr::bonusPlanetPref, &EnemyMgr::bonusPlanetSpawnPoints, 30, 40, false},
    {"_CreateRecoveryPlanet", &EnemyMgr::recoveryPlanetPref, &EnemyMgr::bonusPlanetSpawnPoints, 40, 50, true},
    {"_CreatePowerUpPlanet", &EnemyMgr::powerUpPlanetPref, &EnemyMgr::powerUpPlanetSpawnPoints, 60, 80,
     false},
    {"_CreateRandomBox", &EnemyMgr::randomboxPref, &EnemyMgr::bonusPlanetSpawnPoints, 30, 50, false},
};

PlanetStageGroup* CurrentStage() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->CurrentPlanetStage() : nullptr;
}

PlanetStage* CurrentWave() {
    PlanetStageGroup* stage = CurrentStage();
    return stage ? stage->GetCurrentPlanetStageWave() : nullptr;
}

int CurrentStageNum() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->CurrentStageNum() : 0;
}

// Returns a reference into the wave, so callers can lower or restore the count in place. Biggest
// leaves the switch and shares the final return, which gives every path a value.
int& DueCount(PlanetStage& wave, PlanetSize size) {
    switch (size) {
        case PlanetSize::Small:
            return wave.smallPlanetNum;
        case PlanetSize::Middle:
            return wave.middlePlanetNum;
        case PlanetSize::Big:
            return wave.bigPlanetNum;
        case PlanetSize::Biggest:
            break;
    }
    return wave.biggestPlanetNum;
}

constexpr PlanetSize kSizes[] = {PlanetSize::Small, PlanetSize::Middle, PlanetSize::Big, PlanetSize::Biggest};

// Every cell of the wave, initial cells first.
template <class F>
void ForEachCell(PlanetStage& wave, F&& fn) {
    for (StagePlanet& cell : wave.initPlanets) fn(cell);
    for (StagePlanet& cell : wave.spawnPoints) fn(cell);
}

bool Set(const Template& tpl) {
    return static_cast<bool>(tpl.build);
}
}  // namespace

// --- Creation and the event wiring -------------------------------------------------------------------------

void EnemyMgr::Awake() {
    InitSpawnPoint();
    WireEvents();
}

// A manager built before the stage hub or the buttons found neither at creation.
void EnemyMgr::Start() {
    WireEvents();
}

// Releases both start-button connections; the stage event listeners are not kept in this list and
// are not touched here.
void EnemyMgr::OnDisable() {
    startConnections_.clear();
}

void EnemyMgr::WireEvents() {
    // A flag is set only once its source was found, so the second call, from Start, retries just
    // the missing half and never subscribes twice.
    if (!stageWired_)
        if (StageMgr* stage = StageMgr::Instance()) {
            stageWired_ = true;
            Listen(stage->StageClearEvent, [this] { OnPlayEnd(); });
            Listen(stage->StageContinuEvent, [this] { OnContinue(); });
        }
    if (!buttonsWired_)
        if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) {
            buttonsWired_ = true;
            // Pool creation is registered ahead of Spawner because the loops Spawner starts pop
            // from those pools.
            startConnections_.emplace_back(
                Listen(buttons->OnStartButtonClickEvent, [this] { CreateEnemyPool(); }));
            startConnections_.emplace_back(Listen(buttons->OnStartButtonClickEvent, [this] { Spawner(); }));
        }
}

// Fills each list from its group's children in child order; a missing group leaves its list empty.
// For the planet grid the position in the list encodes the cell, so reordering those children
// moves planets to other cells. Clearing first lets this run again without doubling the points.
void EnemyMgr::InitSpawnPoint() {
    const std::pair<Ref<Transform>*, std::vector<Ref<Transform>>*> lists[] = {
        {&enemySpawnGroup, &enemySpawnPoints},
        {&enemyPlanetSpawnGroup, &enemyPlanetSpawnPoints},
        {&bonusPlanetSpawnGroup, &bonusPlanetSpawnPoints},
        {&previewPlaneSpawnGroup, &prviewPlaneSpawnPoints},
        {&powerUpPlanetSpawnGroup, &powerUpPlanetSpawnPoints},
    };
    for (auto [group, points] : lists) {
        points->clear();
        if (Transform* parent = group->get())
            for (Transform* child : parent->children()) points->emplace_back(child);
    }
}

void EnemyMgr::OnPlayEnd() {
    // The stops below reach the named loops. A death relay that is already waiting runs on, and
    // this flag turns it away when it wakes.
    playEnded_ = true;
    StopRoutine(kPlaneWaves);
    StopRoutine(kRelayCountdown);
    for (const Timer& timer : kTimers) StopRoutine(timer.name);
}

void EnemyMgr::OnContinue() {
    // Lowered first, because the wave layout and the relay both return early while PlayEnded
    // holds. That test also reads the hub's endStage, which therefore has to be false by now as
    // well.
    playEnded_ = false;
    // A wave whose layout fell after the end would otherwise never come, and the stage never clear.
    if (waveDue_) SpawnEnemyPlanet();
    // Comes after the wave layout, so that cells just filled count as in use and no extra relay
    // planet is drawn.
    RecoveryRelaySpawn();
    StartPlaneWaves();
    // Calls StartTimers directly and so skips the tutorial test that CreateBonusPlanet makes.
    StartTimers();
}

bool EnemyMgr::PlayEnded() const {
    StageMgr* stage = StageMgr::Instance();
    // Either source is enough to block spawning: the flag kept here or the hub's own endStage.
    return playEnded_ || (stage && stage->endStage);
}

// The key, not the text, decides what counts as a repeat, so each separate cause needs its own
// key.
void EnemyMgr::ReportOnce(const std::string& key, const std::string& text) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    Log::Error(text);
}

// Works on x and y; callers rebuild a Vector3 from the result. Without a stage the default camera
// mode is used.
Vector2 EnemyMgr::Framed(Vector2 position) {
    if (!planetSpawnPoint) {
        ReportOnce("framing", "EnemyMgr: no planetSpawnPoint; spawn positions are unscaled");
        return position;
    }
    PlanetStageGroup* stage = CurrentStage();
    return planetSpawnPoint->GetPoint(stage ? stage->cameraMode : CameraMode::Default, position);
}

// --- Waves -------------------------------------------------------------------------------------------------

void EnemyMgr::SpawnEnemyPlanet() {
    PlanetStage* wave = CurrentWave();
    if (!wave) return;
    if (PlayEnded()) {
        // Remembered rather than dropped: OnContinue repeats the call, which then lays out
        // whichever wave is current at that time.
        waveDue_ = true;
        return;
    }
    waveDue_ = false;
    // A cell that cannot be filled is passed over and the others are still placed. The result is
    // ignored because initial planets spend no relay count.
    for (StagePlanet& cell : wave->initPlanets)
        PlacePlanet(*wave, cell, Candidates(cell.planetSize, cell.planetProperty, cell.isBose));
}

void EnemyMgr::RelaySpawnEnemyPlanet() {
    if (PlayEnded()) return;
    PlanetStage* wave = CurrentWave();
    if (!wave) return;
    if (wave->smallPlanetNum == 0 && wave->middlePlanetNum == 0 && wave->bigPlanetNum == 0 &&
        wave->biggestPlanetNum == 0)
        return;
    PlanetSize size = PlanetSize::Small;
    // On success this has already taken one from the count of the drawn size. The candidates are
    // asked for by that size, not by the cell's, since a small planet may land in a big cell.
    StagePlanet* cell = GetPlanetSizeInEmptyPlanetStage(*wave, size);
    if (!cell) return;
    // A planet that cannot be placed keeps its place in the wave.
    if (!PlacePlanet(*wave, *cell, Candidates(size, PlanetProperty::Default, false))) ++DueCount(*wave, size);
}

// Makes two uniform draws: a size among those still due, then a free cell that can hold it. Counts
// do not weight the first draw, so with five small and one big due each size has an even chance.
// The count drops only once a cell is found, so a null result leaves the wave unchanged.
StagePlanet* EnemyMgr::GetPlanetSizeInEmptyPlanetStage(PlanetStage& wave, PlanetSize& size) {
    std::vector<PlanetSize> due;
    for (PlanetSize s : kSizes)
        if (DueCount(wave, s) > 0) due.push_back(s);
    if (due.empty()) return nullptr;
    // The integer range excludes its upper bound, so the index stays below size(); the empty list
    // was ruled out just above.
    size = due[static_cast<size_t>(Random::Range(0, static_cast<int>(due.size())))];
    std::vector<StagePlanet*> fitting;
    ForEachCell(wave, [&](StagePlanet& cell) {
        // Relies on PlanetSize ascending from Small to Biggest: a Middle planet accepts Middle,
        // Big and Biggest cells.
        if (cell.IsEmpty() && cell.planetSize >= size) fitting.push_back(&cell);
    });
    if (fitting.empty()) return nullptr;
    StagePlanet* cell = fitting[static_cast<size_t>(Random::Range(0, static_cast<int>(fitting.size())))];
    --DueCount(wave, size);
    return cell;
}

// An empty grid has no planet whose death could bring the next one, so one is asked for at once
// instead of after a full countdown. A wave without cells also passes the test, but the relay then
// finds no cell and places nothing.
void EnemyMgr::RecoveryRelaySpawn() {
    PlanetStage* wave = CurrentWave();
    if (!wave) return;
    bool allFree = true;
    ForEachCell(*wave, [&](StagePlanet& cell) { allFree = allFree && cell.IsEmpty(); });
    if (allFree) RelaySpawnEnemyPlanet();
}

Routine EnemyMgr::RelaySpawn() {
    PlanetStageGroup* stage = CurrentStage();
    if (!stage) co_return;
    // The countdown is a member stepped in short ticks so that DestroyRelaySpawn can rewind it
    // from outside; one long wait could not be rewound.
    relaySpawnIntervalTime = stage->planetSpawnIntervalTime;
    while (gameObject()->activeInHierarchy()) {
        co_await WaitForSeconds(kRelayTick);
        relaySpawnIntervalTime -= kRelayTick;
        if (relaySpawnIntervalTime <= kRelaySlack) {
            // The interval is read again each round, so a change of stage takes effect from the
            // next countdown.
            if (PlanetStageGroup* now = CurrentStage()) relaySpawnIntervalTime = now->planetSpawnIntervalTime;
            RelaySpawnEnemyPlanet();
        }
    }
}

Routine EnemyMgr::DestroyRelaySpawn() {
    PlanetStageGroup* stage = CurrentStage();
    if (!stage) co_return;
    // Rewound at the death, not after the delay. With an interval of 10 s and a death delay of 2
    // s, the timed relay comes 8 s after this one unless another death rewinds it again.
    relaySpawnIntervalTime = stage->planetSpawnIntervalTime;
    // The stage pointer is read before the routine suspends and not used afterwards, as the stage
    // can change during the wait.
    co_await WaitForSeconds(stage->planetDestroySpawnIntervalTime);
    RelaySpawnEnemyPlanet();
}

Routine EnemyMgr::EnemyPlanetSpawn(GameObject* planet) {
    // A Ref is carried across the wait instead of the raw pointer, so a planet destroyed during
    // the warp is left alone.
    Ref<GameObject> arriving(planet);
    if (ShooterAudioMgr* sounds = ShooterAudioMgr::Instance()) sounds->Play("Warp", 1.f);
    co_await WaitForSeconds(kWarpInWait);
    if (arriving) arriving->SetActive(true);
}

const EnemyMgr::PlanetKind& EnemyMgr::KindOf(const std::string& path) {
    auto it = kinds_.find(path);
    if (it != kinds_.end()) return it->second;
    // Starts as unknown, and that result is cached too, so a missing or unsuitable template is not
    // loaded and probed again for every cell.
    PlanetKind kind;
    const Template* tpl = Resources::Load(path);
    if (!tpl) {
        ReportOnce(path, "EnemyMgr: no planet template " + path);
    } else {
        // A template only says what it is once built: a copy under an inactive holder never wakes.
        if (!probeHolder_) {
            GameObject* holder = GameObject::Create("PlanetTemplateProbe", transform());
            holder->SetActive(false);
            probeHolder_ = holder;
        }
        GameObject* probe = Instantiate(*tpl, probeHolder_->transform());
        if (EnemyPlanet* planet = probe->GetComponent<EnemyPlanet>())
            kind = {true, planet->planetSize, planet->planetProperty, planet->isBose};
        else
            ReportOnce(path, "EnemyMgr: planet template " + path + " has no EnemyPlanet");
        Destroy(probe);
    }
    // References into a std::map stay valid when other paths are added, so callers may hold the
    // result across later calls.
    return kinds_[path] = kind;
}

std::vector<const Template*> EnemyMgr::Candidates(PlanetSize size, PlanetProperty property, bool isBose) {
    std::vector<const Template*> out;
    WorldMgr* worlds = WorldMgr::Instance();
    if (!worlds) {
        ReportOnce("worlds", "EnemyMgr: no WorldMgr; no enemy planet can be made");
        return out;
    }
    for (const std::string& path : worlds->GetCurrentWorld(CurrentStageNum()).worldPlanetList) {
        const PlanetKind& kind = KindOf(path);
        // A path listed twice in the world would be added twice and so have double the chance in
        // the later draw.
        if (kind.known && kind.size == size && kind.property == property && kind.isBose == isBose)
            out.push_back(Resources::Load(path));
    }
    // The key joins size, property and a boss mark, so each missing combination is logged once;
    // size 1, property 0 and boss gives "kind10b".
    if (out.empty())
        ReportOnce("kind" + std::to_string(static_cast<int>(size)) +
                       std::to_string(static_cast<int>(property)) + (isBose ? "b" : ""),
                   "EnemyMgr: the world has no planet template of size " +
                       std::to_string(static_cast<int>(size)) + ", property " +
                       std::to_string(static_cast<int>(property)) + (isBose ? ", boss" : "") +
                       "; the cell stays empty");
    return out;
}

bool EnemyMgr::PlacePlanet(PlanetStage& wave, StagePlanet& cell,
                           const std::vector<const Template*>& candidates) {
    // Both refusals come before the cell is marked and the planet is built, so false leaves
    // nothing to undo. Any new check belongs above those steps too.
    if (candidates.empty()) return false;
    // Points are stored y first within each x: cell (2, 3) gives 3 + 11 × 2 = 25.
    const int index = cell.coordinate.y + kGridRows * cell.coordinate.x;
    Transform* point = index >= 0 && index < static_cast<int>(enemyPlanetSpawnPoints.size())
                           ? enemyPlanetSpawnPoints[static_cast<size_t>(index)].get()
                           : nullptr;
    if (!point) {
        ReportOnce("cell" + std::to_string(index),
                   "EnemyMgr: grid cell (" + std::to_string(cell.coordinate.x) + ", " +
                       std::to_string(cell.coordinate.y) + ") is not on the grid; the cell stays empty");
        return false;
    }
    cell.Filled();
    const Template& tpl =
        *candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    GameObject* go = Instantiate(tpl);
    // Not tested for null: candidates come from kinds marked known, which requires an EnemyPlanet
    // on the built template.
    EnemyPlanet* planet = go->GetComponent<EnemyPlanet>();
    TeleportEnemy* teleport = go->GetComponent<TeleportEnemy>();
    // A teleporting planet is told its cell because it frees the cell itself; ListenToDeath then
    // leaves the cell alone.
    if (teleport) teleport->selectedStagePlanet = &cell;
    go->transform()->SetPosition(Vector3(Framed(point->position())));
    // Listed before the warp ends, so readers of enemyPlanets can meet planets that are still
    // inactive.
    enemyPlanets.emplace_back(planet);
    Arm(*planet);
    Toughen(*planet, wave.increaseSolidityValue);
    ListenToDeath(*planet, &cell, teleport != nullptr);
    go->SetActive(false);
    // Started on the manager, since the planet is inactive now and needs something else to switch
    // it on.
    StartRoutine(EnemyPlanetSpawn(go));
    OpenPortal(planet->planetSize, go->transform()->position());
    return true;
}

void EnemyMgr::Arm(EnemyPlanet& planet) {
    if (planet.isBose) {
        for (const Ref<EnemyEquipment>& set : planet.equipments)
            if (set && set->gameObject()->activeSelf()) set->Equip(set->equipmentInfoes.GetShooterInfoes());
        return;
    }
    WorldMgr* worlds = WorldMgr::Instance();
    for (const Ref<EnemyEquipment>& set : planet.equipments) {
        if (!set) continue;
        // Drawn inside the loop, so each set can receive a different loadout.
        const EquipmentSetting* setting = worlds ? worlds->GetEquipmentSetting() : nullptr;
        if (!setting) {
            ReportOnce("loadout", "EnemyMgr: the world has no loadout to draw; enemy planets stay unarmed");
            continue;
        }
        // The planet has one shootSpeed but a draw per set, so the last draw stands: cool times of
        // 2 and then 3 leave 3.
        planet.shootSpeed = setting->coolTime;
        set->Equip(setting->equipmentsInfo.GetShooterInfoes());
    }
}

void EnemyMgr::Toughen(EnemyPlanet& planet, float waveRatio) {
    // Returning here, or below without a stage hub, skips the wave ratio along with the stage
    // scaling.
    if (Tutorial::IsTutorialFirst()) return;
    StageMgr* stage = StageMgr::Instance();
    if (!stage) return;
    // The stage scaling goes first, so that its formula receives the piece's own solidity, and the
    // wave ratio multiplies the result. A piece of 100 that the stage raises to 120 ends at 180
    // with a ratio of 1.5.
    for (const Ref<Destructible>& piece : planet.destructibles)
        if (piece)
            piece->SetSolidity(stage->PlanetSolidityOfStage(piece->Solidity(), planet.increaseSolidity));
    for (const Ref<Destructible>& piece : planet.destructibles)
        if (piece) piece->SetSolidity(piece->Solidity() * waveRatio);
}

void EnemyMgr::ListenToDeath(EnemyPlanet& planet, StagePlanet* cell, bool teleport) {
    // The assigned reference wins, and a component on the planet itself is the fallback.
    DestroyPlanet* death =
        planet.destroyPlanet ? planet.destroyPlanet.get() : planet.GetComponent<DestroyPlanet>();
    if (!death) {
        ReportOnce("death" + planet.gameObject()->name, "EnemyMgr: planet " + planet.gameObject()->name +
                                                            " has no DestroyPlanet; its death is not seen");
        return;
    }
    Event<>& died = death->EnemyPlanetDieEvent;
    // Used only for comparison and never dereferenced. It still identifies the planet's own entry
    // in the list.
    EnemyPlanet* identity = &planet;
    Ref<EnemyPlanet> self(&planet);
    // Copied now, so the kill can still be counted correctly when the planet is already gone as
    // the event fires.
    bool isBose = planet.isBose;
    Listen(died, [self, isBose] {
        if (StageMgr* stage = StageMgr::Instance()) stage->DestoryPlanet(self ? self->isBose : isBose);
    });
    // The relay waits before it looks for a cell, which leaves the next listener time to free this
    // one.
    Listen(died, [this] { StartRoutine(DestroyRelaySpawn()); });
    if (!teleport) {
        // The cell belongs to the stage data; a stage swapped out meanwhile has no cell to free.
        StageMgr* stage = StageMgr::Instance();
        // The weak pointer does not keep an old stage alive. `cell` is a raw address inside that
        // data, so it is used only while the pointer still locks, and the wave's cell lists must
        // not be resized while planets stand in them.
        std::weak_ptr<PlanetStageGroup> data = stage ? stage->selectedStage : nullptr;
        Listen(died, [cell, data] {
            if (data.lock()) cell->Empty();
        });
    }
    Listen(died, [this, identity] {
        std::erase_if(enemyPlanets, [identity](const Ref<EnemyPlanet>& p) { return p.get() == identity; });
    });
    Listen(died, [this, self] {
        if (self) CoinEffect(self->transform());
    });
}

void EnemyMgr::OpenPortal(PlanetSize size, Vector3 position) {
    // Indexed by the enum value, so the order here has to follow PlanetSize.
    const Template* portals[] = {&warpPref_Small, &warpPref_Middle, &warpPref_Big, &warpPref_Biggest};
    const Template& tpl = *portals[static_cast<int>(size)];
    if (!Set(tpl)) {
        ReportOnce("warp" + std::to_string(static_cast<int>(size)),
                   "EnemyMgr: no warp portal for planet size " + std::to_string(static_cast<int>(size)));
        return;
    }
    GameObject* portal = Instantiate(tpl);
    portal->transform()->SetPosition(position);
    if (EnemySpawnAnim* anim = portal->GetComponent<EnemySpawnAnim>())
        anim->SpawnAnim();
    else
        ReportOnce("warpanim" + tpl.name, "EnemyMgr: warp portal " + tpl.name + " has no EnemySpawnAnim");
}

// --- Timed spawns ------------------------------------------------------------------------------------------

void EnemyMgr::CreateEnemyPool() {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) {
        ReportOnce("pools", "EnemyMgr: no PoolMgr; no plane, stone or flight can be made");
        return;
    }
    WorldMgr* worlds = WorldMgr::Instance();
    int world = worlds ? worlds->GetCurrentWorldNum(CurrentStageNum()) : 0;
    const Template* enemies[] = {&enemyPlanePref, &enemyPlane2Pref, &enemyStonePref, &enemyStone2Pref};
    // The split at 2 must match the array above: entries 0 and 1 are planes, 2 and 3 are stones.
    // Higher worlds reuse the last entry, so world 5 picks index 3.
    isStone = world >= 2;
    // A missing template gives a null pool and one log entry, and the other pools are still made.
    auto make = [&](const std::string& name, const Template& tpl, int count) -> ObjectPool* {
        if (Set(tpl)) return pools->CreatePool(name, tpl, count);
        ReportOnce("pool" + name, "EnemyMgr: no template for the pool " + name);
        return nullptr;
    };
    enemyObjPool = make(kEnemyPoolName, *enemies[std::min(world, 3)], kEnemyPoolSize);
    enemyDieParticlePool = make(enemyDieParticle.name, enemyDieParticle, kEnemyPoolSize);
    coinEffectPool = make(coinEffectPref.name, coinEffectPref, kEffectPoolSize);
    diamondEffectPool = make(diamondEffectPref.name, diamondEffectPref, kEffectPoolSize);
}

void EnemyMgr::Spawner() {
    // Cleared before the wave is laid out, as SpawnEnemyPlanet would otherwise only mark it as
    // due.
    playEnded_ = false;
    StartPlaneWaves();
    CreateBonusPlanet();
    SpawnEnemyPlanet();
}

void EnemyMgr::CreateBonusPlanet() {
    if (Tutorial::IsTutorialFirst()) return;
    StartTimers();
}

// Each start begins from the routine's first step; a routine already running is replaced, never doubled.
void EnemyMgr::StartPlaneWaves() {
    StopRoutine(kPlaneWaves);
    StartRoutine(kPlaneWaves, [this] { return Spawn(); });
}

void EnemyMgr::StartTimers() {
    for (int i = 0; i < static_cast<int>(std::size(kTimers)); ++i) {
        StopRoutine(kTimers[i].name);
        // The index is captured by value because the routine outlives this loop.
        StartRoutine(kTimers[i].name, [this, i] { return TimedSpawn(i); });
    }
}

Routine EnemyMgr::Spawn() {
    StageMgr* stage = StageMgr::Instance();
    if (!stage) co_return;
    const int n = stage->CurrentStageNum();
    // With a base of 10 s, a decrease of 0.5 and a minimum of 4, stage 6 gets 7 s, and from stage
    // 12 on the minimum holds. Interval and count are fixed for the life of the routine; a new
    // stage number counts only after a restart.
    const float interval =
        std::max(stage->minPlaneIntervalTime,
                 stage->planeIntervalTime - stage->decreasePlaneIntervalTime * static_cast<float>(n));
    // The growth is cut to whole planes before it is added: base 2 and growth 0.3 at stage 5 give
    // 2 + 1 = 3, unless the maximum is lower.
    const int count = std::min(
        stage->maxSpawnNumberOfPlanesAtOnce,
        stage->SpawnNumberOfPlanesAtOnce +
            static_cast<int>(std::trunc(stage->IncreaseSpawnNumberOfPlanesAtOnce * static_cast<float>(n))));
    // Stopped first because two countdowns would lower the same member and fire twice as fast.
    // Restarting the plane waves thus restarts the relay countdown too.
    StopRoutine(kRelayCountdown);
    StartRoutine(kRelayCountdown, [this] { return RelaySpawn(); });
    while (gameObject()->activeInHierarchy()) {
        // This wait is inside the loop, so every round pays it: an interval of 7 s sends a group
        // every 8.5 s.
        co_await WaitForSeconds(kFirstPlaneWait);
        for (int i = 0; i < count; ++i) SpawnEnemy();
        co_await WaitForSeconds(interval);
    }
}

Routine EnemyMgr::TimedSpawn(int timer) {
    const Timer& row = kTimers[timer];
    co_await NextFrame();
    while (gameObject()->activeInHierarchy()) {
        float wait = static_cast<float>(Random::Range(row.minSeconds, row.maxSeconds));
        if (row.recovery)
            if (std::optional<float> value =
                    PlayContext::HeldAbilityValue(AbilityFileName::IncreaseSpawnRecovery)) {
                // A value above 1 shortens the wait, so 45 s at 1.5 becomes 30 s. The test keeps
                // out a division by zero and negative waits.
                if (*value > 0.f)
                    wait /= *value;
                else
                    ReportOnce("recovery", "EnemyMgr: IncreaseSpawnRecovery has no positive value; ignored");
            }
        co_await WaitForSeconds(wait);
        // Looked up after the wait, so points or templates set in the meantime are used.
        const std::vector<Ref<Transform>>& points = this->*row.points;
        const Template& tpl = this->*row.pref;
        if (points.empty() || !Set(tpl)) {
            ReportOnce(row.name, std::string("EnemyMgr: ") + row.name + " has no template or no spawn point");
            continue;
        }
        Transform* point =
            points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].get();
        // Only this round is lost: the loop goes back to draw a new wait before it tries again.
        if (!point || PlayEnded()) continue;
        Instantiate(tpl, Vector3(Framed(point->position())), 0.f);
    }
}

void EnemyMgr::SpawnEnemy() {
    if (isStone)
        SpawnEnemyStone();
    else
        SpawnEnemyPlane();
}

// Leaves switching on and placing the object to the caller.
GameObject* EnemyMgr::PopEnemy() {
    if (!enemyObjPool) {
        ReportOnce("enemypool", "EnemyMgr: the enemy pool is not made; no plane or stone is sent");
        return nullptr;
    }
    GameObject* go = enemyObjPool->Pop();
    if (Enemy* enemy = go->GetComponent<Enemy>()) {
        AbilitySelect_UI* abilities = EquipmentMgr::GetAbilitySelect();
        // Handed over at every pop, so a reused object gets the pools as they are now. Without the
        // ability screen the second pool is empty.
        enemy->pool = enemyObjPool;
        enemy->pool2 = abilities ? abilities->myPlanePool : Ref<ObjectPool>();
        enemy->particlePool = enemyDieParticlePool;
    }
    return go;
}

void EnemyMgr::SpawnEnemyPlane() {
    if (!PlayEnded()) Launch(enemySpawnPoints, kMaxPlanes, true);
}

void EnemyMgr::Launch(const std::vector<Ref<Transform>>& points, int cap, bool framed) {
    // Tested before the pop, so with a cap of 30 a plane still goes out when 29 are in use. A
    // missing pool passes through here and is reported by PopEnemy.
    if (enemyObjPool && enemyObjPool->UsingPoolCnt() >= cap) return;
    if (points.empty()) {
        ReportOnce(framed ? "planepoints" : "previewpoints",
                   framed ? "EnemyMgr: no plane spawn points" : "EnemyMgr: no try-out plane spawn points");
        return;
    }
    Transform* point = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].get();
    // A spawn point that is gone ends the call before anything is popped, so no plane is taken out
    // and left unused.
    GameObject* go = point ? PopEnemy() : nullptr;
    if (!go) return;
    go->SetActive(true);
    Vector3 at = point->position();
    // Try-out planes skip the stage framing: they keep the point's x and y and are put at z 0.
    go->transform()->SetPosition(framed ? Vector3(Framed(at)) : Vector3(at.x, at.y, 0.f));
    go->transform()->SetRotation(point->rotation());
}

void EnemyMgr::SpawnEnemyStone() {
    if (PlayEnded()) return;
    Camera* camera = Camera::main();
    if (!camera) {
        ReportOnce("camera", "EnemyMgr: no main camera; no stone is sent");
        return;
    }
    // Stones do not go through Launch, so no cap applies to them. The camera is checked before
    // this pop, so a missing one costs no pooled object.
    GameObject* go = PopEnemy();
    if (!go) return;
    // Across the top edge of the screen, up to 4 units above it.
    Vector3 left = camera->ViewportToWorldPoint({0.f, 1.f, 0.f});
    Vector3 right = camera->ViewportToWorldPoint({1.f, 1.f, 0.f});
    float x = Random::Range(left.x, right.x);
    // The whole-number draw excludes 5: a top edge at y = 6 gives a start at 6, 7, 8, 9 or 10.
    float y = left.y + static_cast<float>(Random::Range(0, 5));
    go->transform()->SetPosition({x, y, 0.f});
    // Switched on after it is placed, so a reused stone is not active at its old position.
    go->SetActive(true);
}

void EnemyMgr::Fly(const Ref<ObjectPool>& pool, const Ref<Transform>& counter, Transform* target) {
    if (!target) return;
    if (!pool) {
        ReportOnce("flight", "EnemyMgr: the coin or diamond pool is not made; no flight is shown");
        return;
    }
    GameObject* go = pool->Pop();
    if (ParticleMove* move = go->GetComponent<ParticleMove>()) {
        // The pool and the HUD target are set before the object is switched on, so both are in
        // place when the flight begins.
        move->objPool = pool;
        move->targetTr = counter;
    }
    go->transform()->SetPosition(target->position());
    go->SetActive(true);
}

void EnemyMgr::CoinEffect(Transform* target) {
    Fly(coinEffectPool, coinImage, target);
}

void EnemyMgr::DiamondEffect(Transform* target) {
    Fly(diamondEffectPool, diamondImage, target);
}

Routine EnemyMgr::PreviewPlaneSpawn() {
    // Makes the pools itself, as the try-out does not wait for the start event; this has to come
    // before the first launch.
    CreateEnemyPool();
    // Checked before each launch, so leaving the preview ends the routine at its next turn, up to
    // 3 s later.
    while (PlayContext::IsPreview()) {
        PreviewSpawnPlane();
        co_await WaitForSeconds(kPreviewPlaneWait);
    }
}

void EnemyMgr::PreviewSpawnPlane() {
    Launch(prviewPlaneSpawnPoints, kMaxPreviewPlanes, false);
}
