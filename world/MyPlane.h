// MyPlane: the player's ally plane, tagged "Ally" (it has no Enemy component). Enemy missiles call Hit()
// when they touch it.
//
// Only Hit is declared so far, and it does nothing here; the ally plane's hunt, destroy effect and pooling
// join this class later. It is virtual so that the plane (and tests) give it its effect.
#pragma once

#include "engine/core/Component.h"

class MyPlane : public Component {
  public:
    virtual void Hit();
};
