// TeleportEnemy: the behaviour of a Teleport planet: every 10 to 14 s (whole seconds, scaled) unless
// frozen it frees its grid cell, takes a free cell of the current wave (GetEmptyPos) and warps there.
// `selectedStagePlanet` is the cell it holds (set by the spawner when placed); it frees it when destroyed.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HitEffect;
class SpriteChangeAnim;
struct StagePlanet;

class TeleportEnemy : public Component {
  public:
    Ref<HitEffect> effect;
    Ref<Transform> targetTr;
    Ref<SpriteChangeAnim> anim;
    // Points into the current stage's wave data, which lives as long as the scene.
    StagePlanet* selectedStagePlanet = nullptr;

    void Start() override;
    void OnDestroy() override;

    Routine Teleport();
    // The world position (default framing) of a free cell now taken, or (0, 0) when none is free.
    Vector2 GetEmptyPos();
};
