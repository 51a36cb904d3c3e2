// Enemy: the base of the pooled enemy planes (and enemy stones), tagged "Enemy". Hit() is the one entry
// every weapon calls on a plane: a missile that touches it, a blast that reaches it.
//
// Only Hit is declared so far, and it does nothing here; the planes' flight, death and pooling join this
// class later. It is virtual so that the planes (and tests) give it its effect.
#pragma once

#include "engine/core/Component.h"

class Enemy : public Component {
  public:
    virtual void Hit();
};
