// JourneyPlayer: a player's turns, played through JourneyGame's pointer. At each turn (the turn gauge says
// it is the player's and the joystick takes input) it looks for the live enemy planet nearest to its own
// planet and drags from the middle of the field away from it, so that the main shooter's missile, on its
// low arc at `strength` of the full launch speed, falls on that planet; straight up when none is left.
// Units: reference pixels for the pointer, world units for the aim.
#pragma once

#include <optional>

#include "engine/core/Math.h"

class JourneyGame;

class JourneyPlayer {
  public:
    explicit JourneyPlayer(JourneyGame& game, float strength = 0.9f) : game_(game), strength_(strength) {}

    // The gauge has filled and the joystick takes a drag.
    static bool MyTurn();
    // The drag of one shot: where it presses and where it lets go (reference pixels).
    struct Gesture {
        Vector2 from, to;
    };
    Gesture AimAtNearestPlanet() const;
    // Plays the shot of this turn; false when it is not the player's turn.
    bool Shoot();
    // Plays this turn's shot the other way, away from the nearest enemy planet (a player letting the
    // enemy win); false when it is not the player's turn.
    bool ShootAway();
    int shots() const { return shots_; }

  private:
    JourneyGame& game_;
    float strength_;
    int shots_ = 0;
};
