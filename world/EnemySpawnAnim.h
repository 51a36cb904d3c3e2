// EnemySpawnAnim: the warp portal that opens where an enemy arrives. At creation it takes its authored
// scale and folds to (0, half height); SpawnAnim() opens it over 0.2 s, punches it with `particle` shown,
// then closes it over 0.1 s with `particle2` shown. Scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ParticleSystem;

class EnemySpawnAnim : public Component {
  public:
    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> particle2;
    Vector2 originScale{1.f, 1.f};

    void Awake() override;
    void SpawnAnim();
};
