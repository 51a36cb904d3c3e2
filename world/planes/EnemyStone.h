// EnemyStone: a falling stone that homes straight at the player's target piece, facing its flight; it
// returns to its pool silently once it falls 10 % of the view below the bottom edge. Held at a speed of 0.1
// or less (a black hole) it is neither steered nor turned and keeps its body's last velocity; without a
// target it falls on along its facing.
#pragma once

#include "world/planes/Enemy.h"

class EnemyStone : public Enemy {
  public:
    void FixedUpdate() override;
    void Move() override;

    // The rotation (degrees about z) that points the stone's up axis along its flight.
    static float GetMissileAngle(Vector2 velocity, Vector2 direction);
    void OutOfScreen();
};
