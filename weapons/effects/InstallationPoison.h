// InstallationPoison: the pooled poison cloud a poison deployer drops (a plain component, not a missile).
// From one frame after activation and then every `damageInterval` seconds it destroys every plane of the
// opposing side inside `radius` (enemy planes for the player's cloud, ally planes for an enemy's; never its
// own side's, never pieces or missiles, and nothing once play has ended); after `duration` it stops
// striking and plays its disappearance (group 1), then goes back to `pool` (Init). It does not listen to
// the stage's end. The looped "Poison" sound runs while it works (one loop for every cloud). A copy
// without `pool` stays inert. Units: world units, seconds of scaled time. Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class SpriteChangeAnim;

class InstallationPoison : public Component {
  public:
    static constexpr const char* kLoop = "Poison";
    static constexpr float kLoopGap = 0.3f;

    Ref<ObjectPool> pool;
    float duration = 3.f;
    float damage = 0.f;
    float damageInterval = 0.5f;
    float radius = 0.8f;
    Ref<SpriteChangeAnim> anim;
    bool isDestroy = false;
    bool isDebug = false;
    bool isEnemy = false;

    void Init();
    // One strike now: every opposing plane in the zone is destroyed.
    void Strike();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Strikes();
    Routine End();
};
