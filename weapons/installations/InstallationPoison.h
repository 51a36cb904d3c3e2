// InstallationPoison: the poison cloud (pooled, not a missile). While it works, one frame after its
// activation and every `damageInterval` seconds after that, it destroys every plane of the other side
// inside `radius` (the player's cloud enemy planes tagged "Enemy", an enemy's cloud the player's ally
// planes tagged "Ally"); planets and missiles are never touched. After `duration` it plays animation group
// 1 and returns to its pool. Its looped "Poison" sound is shared by all clouds (the first to end stops it).
// The dropper sets `pool` and `isEnemy` before activating it; without a pool (prewarming) activation does
// nothing. `damage` is authored and unused (a strike destroys the plane). Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class SpriteChangeAnim;

class InstallationPoison : public Component {
  public:
    static constexpr const char* kLoopSound = "Poison";
    static constexpr float kLoopInterval = 0.3f;

    Ref<ObjectPool> pool;
    float duration = 3.f;
    float damage = 0.f;
    float damageInterval = 0.5f;
    float radius = 0.6f;
    bool isDestroy = false;
    bool isEnemy = false;
    Ref<SpriteChangeAnim> anim;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    // One strike: the planes of the other side inside the radius are destroyed; returns how many.
    int Strike();

  private:
    Routine Strikes();
    Routine End();
};
