// BackgroundObject: scenery that drifts across the screen and wraps round: each pass draws a speed between
// minSpeed and maxSpeed and moves the object along its own −x axis (scaled time) until its local x is within
// kArriveDistance of endTr's; then it jumps back to startTr's local x (keeping its y, z = 0) and starts the
// next pass one frame later. The drift is a routine started on Start; deactivating the object ends it for
// good (it does not resume when the object comes back). Without startTr or endTr it stays put.
// Units: world units per second. Main thread only.
#pragma once

#include "engine/core/Component.h"

class BackgroundObject : public Component {
  public:
    static constexpr float kArriveDistance = 4.f;

    Ref<Transform> startTr;
    Ref<Transform> endTr;
    float minSpeed = 0.2f;
    float maxSpeed = 0.6f;

    static float GetRandomSpeedInRange(float min, float max);
    // Whether a pass at local x `x` has come to the end at `endX`.
    static bool Arrived(float x, float endX);

    void Start() override;

  private:
    Routine Drift();
};
