#include "world/planes/EnemyStone.h"

#include "core/framework/MyExtension.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kMinMoveSpeed = 0.1f;
constexpr float kBottomMargin = 0.1f;
}  // namespace

void EnemyStone::FixedUpdate() {
    // A stone held at (near) zero speed, by a black hole for one, keeps its body's last velocity.
    if (moveSpeed > kMinMoveSpeed && r2d) {
        Move();
        Vector2 v = r2d->velocity;
        if (v.sqrMagnitude() > 0.f) transform()->SetRotation(GetMissileAngle(v, v.normalized()));
    }
    OutOfScreen();
}

void EnemyStone::Move() {
    if (!r2d) return;
    Vector2 d = DirectionToTarget();
    // Without a target (or on it) the stone keeps falling along its facing.
    if (d.sqrMagnitude() == 0.f) d = transform()->up();
    r2d->velocity = d * GetAbilitySpeed(moveSpeed);
    r2d->angularVelocity = 0.f;
}

float EnemyStone::GetMissileAngle(Vector2 velocity, Vector2 direction) {
    return Extension::MyExtension::FlightFacing(velocity, direction);
}

void EnemyStone::OutOfScreen() {
    Camera* camera = Camera::main();
    if (!camera) return;
    if (camera->WorldToViewportPoint(transform()->position()).y < -kBottomMargin) Init();
}
