// ParticleMove: flies the particles of its object's particle system to a target (the coins and diamonds
// that fly to the HUD counters) and then returns the object to its pool.
//
// On activation, when notPool is set or both objPool and targetTr are set: plays "DropCoin" at volume 0.5
// through the sound table and starts the flight (otherwise nothing happens and the object stays active):
//   1. wait 1 s; 2. snapshot the live particles and fix the target (targetTr's position, in the system's
//   simulation space); stop the emission; 3. every frame move each particle's x and y toward the target by
//   moveSpeed × the frame time (z set to 0) and write them back; once all are there, push the object into
//   objPool (unless notPool) and deactivate it. A system without live particles ends at the first step.
// With `unscaled` the waits and frame times are real time, so the flight runs during pauses; otherwise it
// freezes with the game. A flight whose target has gone ends at once. Units: world units, seconds.
// The spawner sets objPool and targetTr before it activates the object. Main thread only.
#pragma once

#include <vector>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class ParticleSystem;

class ParticleMove : public Component {
  public:
    static constexpr float kStartDelay = 1.f;

    bool notPool = false;
    bool unscaled = false;
    Ref<ObjectPool> objPool;
    float moveSpeed = 10.f;
    Ref<Transform> targetTr;
    Ref<ParticleSystem> pSystem;

    void Awake() override;
    void OnEnable() override;

  private:
    Routine Flight();
    void Finish();
};
