// RotateAroundEnemy: the behaviour of a RotateAround planet, on its root object. From the frame after it
// starts, at the end of every frame it turns `axis` (the pivot the planet hangs from) about its own z by
// rotateSpeed × the frame's scaled time: nothing while the game is paused (time scale 0) or the planet is
// frozen (EnemyAutoAim::IsPlanetFrozen). Degrees per second, counter-clockwise for a positive speed. The
// turning ends when the object is deactivated. Main thread only.
#pragma once

#include "engine/core/Component.h"

class RotateAroundEnemy : public Component {
  public:
    float rotateSpeed = 30.f;
    Ref<Transform> axis;

    void Start() override;
    Routine RotateAxis();
};
