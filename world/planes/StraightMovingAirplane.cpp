/*
 * Resets velocity along the nose on each Move, and calls Init once off screen.
 */
#include "world/planes/StraightMovingAirplane.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void StraightMovingAirplane::Move() {
    if (!r2d) return;
    r2d->velocity = transform()->up() * GetAbilitySpeed(moveSpeed);
    if (IsOutOfScreen(transform())) Init();
}
