// EnemySpawnAnim: the warp portal that opens where an enemy arrives (on each warp-portal template; the
// stage spawner, the endless spawner and the intro instantiate it and call SpawnAnim once).
//
// At creation it takes its authored scale as `originScale` and folds to (0, half height). SpawnAnim():
// hides `particle` and `particle2`, opens the portal to `originScale` over 0.2 s (linear), then shows
// `particle` and punches the scale by originScale / 5 over 0.3 s (vibrato 14, elasticity 0.5), then shows
// `particle2`, hides `particle` and closes to (0, half height) over 0.1 s (linear). When the closing
// tween ends the portal destroys its own object, so no portal outlives its animation. The particles are
// shown and hidden by activating their objects. Scaled time (the portal waits while play is paused).
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ParticleSystem;

class EnemySpawnAnim : public Component {
  public:
    static constexpr float kOpenTime = 0.2f;
    static constexpr float kPunchTime = 0.3f;
    static constexpr int kPunchVibrato = 14;
    static constexpr float kPunchElasticity = 0.5f;
    static constexpr float kCloseTime = 0.1f;

    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> particle2;
    Vector2 originScale{1.f, 1.f};

    void Awake() override;
    void SpawnAnim();

  private:
    void Punch();
    void Close();
};
