/*
 * Holds requests for the physics world and passes pose changes on to it. While proxy_ is set,
 * poses are read from and written through the world; otherwise they go straight to the transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    Engine::Current().System<PhysicsWorld>().Add(this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(proxy_)) w->Remove(this);
    // Pending input is dropped so it cannot act after the body is enabled again; velocity is kept.
    force_ = {};
    movePosition_.reset();
    moveRotation_.reset();
}

Vector2 Rigidbody2D::position() const {
    if (proxy_) return PhysicsWorld::PoseOf(proxy_).position;
    return transform()->position();
}

float Rigidbody2D::rotation() const {
    if (proxy_) return PhysicsWorld::PoseOf(proxy_).rotation;
    return transform()->rotation();
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (PhysicsWorld* w = PhysicsWorld::Of(proxy_)) {
        w->Teleport(this, p, std::nullopt);
        return;
    }
    // Physics is flat, so the transform keeps its own z.
    transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void Rigidbody2D::SetRotation(float degrees) {
    if (PhysicsWorld* w = PhysicsWorld::Of(proxy_)) {
        w->Teleport(this, std::nullopt, degrees);
        return;
    }
    transform()->SetRotation(degrees);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!proxy_ || isKinematic()) return;
    if (mode == ForceMode2D::Force) {
        force_ += force;
        return;
    }
    // An impulse of (6, 0) on mass 2 adds (3, 0) at once.
    velocity += force / PhysicsWorld::UsableMass(*this);
}

// A second call before the step replaces the target, whereas forces add up.
void Rigidbody2D::MovePosition(Vector2 p) {
    if (proxy_) movePosition_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (proxy_) moveRotation_ = degrees;
}
