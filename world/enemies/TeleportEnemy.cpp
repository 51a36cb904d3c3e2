/*
 * Warps a planet between cells of the stage grid while holding a booking on the cell it occupies.
 * The routine waits, has TakeEmptyCell swap the old booking for a new one, then moves the
 * transform to the point that came back. The booking is a raw pointer into the stage data, so
 * OnDestroy first checks that the address still belongs to the live stage before freeing it.
 */
#include "world/enemies/TeleportEnemy.h"

#include <string>
#include <vector>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/HitEffect.h"
#include "world/spawn/EnemyMgr.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {
PlanetStageGroup* CurrentStage() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->CurrentPlanetStage() : nullptr;
}

// Whether `cell` is a slot of the live stage data (compared by address only, so a cell of data that has
// already gone is never touched).
bool InCurrentStage(const StagePlanet* cell) {
    // All waves are searched, not just the current one, so a cell booked in an earlier wave is
    // still recognised and freed.
    PlanetStageGroup* stage = CurrentStage();
    if (!cell || !stage) return false;
    for (const PlanetStage& wave : stage->stageGroup)
        for (const std::vector<StagePlanet>* list : {&wave.initPlanets, &wave.spawnPoints})
            for (const StagePlanet& s : *list)
                if (&s == cell) return true;
    return false;
}

// Maps a cell to its grid point, column by column: with 11 rows, cell (2, 3) is index 3 + 2 × 11 =
// 25. A negative y needs its own test because (1, -1) would give 10, a valid index that belongs to
// column 0. Null means no manager, an index out of range or an unset point.
Transform* GridPoint(const EnemyMgr* mgr, Vector2Int c) {
    if (!mgr) return nullptr;
    long index = static_cast<long>(c.y) + static_cast<long>(c.x) * EnemyMgr::kGridRows;
    if (c.y < 0 || index < 0 || index >= static_cast<long>(mgr->enemyPlanetSpawnPoints.size()))
        return nullptr;
    return mgr->enemyPlanetSpawnPoints[static_cast<size_t>(index)].get();
}
}  // namespace

void TeleportEnemy::Start() {
    StartRoutine(Teleport());
}

void TeleportEnemy::OnDestroy() {
    // At a scene's end the stage data may already be gone; only a cell that is still part of it is freed.
    if (InCurrentStage(selectedStagePlanet)) selectedStagePlanet->Empty();
    selectedStagePlanet = nullptr;
}

bool TeleportEnemy::Dying() const {
    DestroyPlanet* death = GetComponent<DestroyPlanet>();
    return death && death->isDestroy;
}

Routine TeleportEnemy::Teleport() {
    for (;;) {
        co_await WaitForSeconds(static_cast<float>(Random::Range(kMinWait, kMaxWait + 1)));
        // Tested after the wait, so a planet frozen or dying at that moment loses this warp
        // entirely rather than having it delayed.
        if (EnemyAutoAim::IsPlanetFrozen(*this) || Dying()) continue;
        // The booking changes before the planet moves; each later step tolerates a missing object,
        // so the move still follows.
        std::optional<Vector2> pos = TakeEmptyCell();
        if (!pos) continue;
        ShooterAudioMgr::Instance()->Play(kWarpSound, 1.f);
        if (effect) effect->ContinueEffect();
        if (anim) anim->Play(0);
        Vector2 point = *pos;
        EnemyMgr* mgr = EnemyMgr::Instance();
        PlanetStageGroup* stage = CurrentStage();
        // The grid point is in the default framing and is converted for the stage's camera mode;
        // without a spawn point or stage it is used as it is.
        if (mgr && mgr->planetSpawnPoint && stage)
            point = mgr->planetSpawnPoint->GetPoint(stage->cameraMode, point);
        Transform* moved = targetTr ? targetTr.get() : transform();
        // Only x and y change; the planet keeps its depth.
        moved->SetPosition({point.x, point.y, moved->position().z});
    }
}

Vector2 TeleportEnemy::GetEmptyPos() {
    return TakeEmptyCell().value_or(Vector2{0.f, 0.f});
}

// Collects usable cells first and touches the bookings only once a choice is certain, so a failed
// search leaves the held cell taken.
std::optional<Vector2> TeleportEnemy::TakeEmptyCell() {
    PlanetStageGroup* stage = CurrentStage();
    PlanetStage* wave = stage ? stage->GetCurrentPlanetStageWave() : nullptr;
    if (!wave) return std::nullopt;
    EnemyMgr* mgr = EnemyMgr::Instance();
    struct Candidate {
        StagePlanet* cell;
        Transform* point;
    };
    std::vector<Candidate> free;
    for (std::vector<StagePlanet>* list : {&wave->initPlanets, &wave->spawnPoints}) {
        for (StagePlanet& cell : *list) {
            // The held cell is excluded by address as well, so a warp cannot land where it started
            // even if that cell reads as empty.
            if (!cell.IsEmpty() || &cell == selectedStagePlanet) continue;
            Transform* point = GridPoint(mgr, cell.coordinate);
            if (!point) {
                Log::Warning("TeleportEnemy: cell (" + std::to_string(cell.coordinate.x) + ", " +
                             std::to_string(cell.coordinate.y) + ") has no grid point");
                continue;
            }
            free.push_back({&cell, point});
        }
    }
    if (free.empty()) return std::nullopt;
    const Candidate& pick = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
    if (selectedStagePlanet) selectedStagePlanet->Empty();
    selectedStagePlanet = pick.cell;
    pick.cell->Filled();
    return Vector2(pick.point->position());
}
