// PlanetMove_Infinity: the endless mode's mover of the player's planet, on the planet's root object.
//
// Only the slow call is declared so far: Slow() is what a slow plane calls when it touches the player's
// planet, and does nothing yet; the joystick drift, the spin and the timed slow join this class later. It
// is virtual so that tests can stand in for the mover. Main thread only.
#pragma once

#include "engine/core/Component.h"

class PlanetMove_Infinity : public Component {
  public:
    virtual void Slow();
};
