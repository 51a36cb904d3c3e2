// RotateAroundEnemy: the behaviour of a RotateAround planet: it turns `axis` (the pivot the planet hangs
// from) by rotateSpeed degrees per second of scaled time, except while frozen. Main thread only.
#pragma once

#include "engine/core/Component.h"

class RotateAroundEnemy : public Component {
  public:
    float rotateSpeed = 30.f;
    Ref<Transform> axis;

    void Start() override;
    Routine RotateAxis();
};
