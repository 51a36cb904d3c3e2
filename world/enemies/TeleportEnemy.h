// TeleportEnemy: the behaviour of a Teleport planet, on its root object.
//
// Every 10 to 14 s (whole seconds drawn uniformly, scaled time) it tries to warp: nothing while the
// planet is frozen (EnemyAutoAim::IsPlanetFrozen) or dying, and the next wait is drawn. Otherwise it takes
// a free cell of the current wave (GetEmptyPos: the wave's initPlanets then spawnPoints, free and not its
// own, drawn uniformly), frees the cell it held, plays "Warp", flashes back in (HitEffect::ContinueEffect),
// plays group 0 of `anim` and moves `targetTr` to that cell's grid point in the stage's framing. With no
// free cell it stays where it is and keeps its cell taken.
//
// `selectedStagePlanet` is the cell it holds: set by the spawner when the planet is placed, moved by each
// warp, freed when the planet's object is destroyed (the spawner leaves a teleporting planet's cell to
// it). Cell (x, y) stands at grid point y + 11 × x of EnemyMgr::enemyPlanetSpawnPoints; a cell without a
// grid point is skipped and logged. Main thread only.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HitEffect;
class SpriteChangeAnim;
struct StagePlanet;

class TeleportEnemy : public Component {
  public:
    static constexpr int kMinWait = 10;  // whole seconds, inclusive
    static constexpr int kMaxWait = 14;
    static constexpr const char* kWarpSound = "Warp";

    Ref<HitEffect> effect;
    Ref<Transform> targetTr;  // the planet; its own transform when unset
    Ref<SpriteChangeAnim> anim;
    // Points into the current stage's wave data, which lives as long as the scene.
    StagePlanet* selectedStagePlanet = nullptr;

    void Start() override;
    void OnDestroy() override;

    Routine Teleport();
    // The world position (default framing) of a free cell, now taken in place of the held one, or (0, 0)
    // when none is free (then nothing changes).
    Vector2 GetEmptyPos();

  private:
    // GetEmptyPos without the (0, 0) ambiguity: a cell whose grid point lies at the origin is usable.
    std::optional<Vector2> TakeEmptyCell();
    bool Dying() const;
};
