/*
 * Weaves by advancing a phase on each Move and turning at its cosine.
 */
#include "world/planes/ZMovingAirplane.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void ZMovingAirplane::OnEnable() {
    Enemy::OnEnable();
    // A relaunched plane starts at cos(0) = 1, its full turn rate.
    time = 0.f;
}

void ZMovingAirplane::Move() {
    if (!r2d) return;
    time += Time::fixedDeltaTime() * changeAngleTime;
    r2d->velocity = transform()->up() * GetAbilitySpeed(moveSpeed);
    r2d->angularVelocity = std::cos(time) * GetAbilitySpeed(rotateSpeed);
    if (IsOutOfScreen(transform())) Init();
}
