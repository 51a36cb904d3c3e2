// ZMovingAirplane: an enemy plane that weaves: its turn rate follows cos(time), time advancing by
// changeAngleTime radians per second; it returns to its pool silently once it is off screen.
#pragma once

#include "world/planes/Enemy.h"

class ZMovingAirplane : public Enemy {
  public:
    float time = 0.f;
    float changeAngleTime = 2.f;

    void OnEnable() override;
    void Move() override;
};
