// StraightMovingAirplane: an enemy plane that flies straight along its heading and returns to its pool
// silently once it is off screen.
#pragma once

#include "world/planes/Enemy.h"

class StraightMovingAirplane : public Enemy {
  public:
    void Move() override;
};
