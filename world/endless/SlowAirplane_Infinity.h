// SlowAirplane_Infinity: the extra part of the endless mode's slow planes: touching the player's planet
// slows the planet's endless mover.
#pragma once

#include "engine/core/Component.h"

class SlowAirplane_Infinity : public Component {
  public:
    void OnTriggerEnter2D(Collider2D* other) override;
};
