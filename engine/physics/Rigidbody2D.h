// Rigidbody2D: puts its object under the physics world's motion. Owned by its GameObject; simulated while
// it is active and enabled.
//
// Each physics step (PhysicsWorld::OnPhysicsStep), in this order: a body whose transform was moved since
// the last step (directly or by a moving parent) starts from the transform; a dynamic body's velocity
// gains gravity × gravityScale and the forces added since the last step (F × dt / mass); the body moves by
// its velocity and angular velocity, or to the pending MovePosition / MoveRotation targets; the transform
// is then set to the body's pose. A kinematic body ignores gravity and forces but still moves by its
// velocity and its Move targets. Nothing moves at time scale 0 since no step runs.
//
// The fields may be set at any time. Units: world units, seconds, degrees (counter-clockwise), mass in the
// game's own unit (force = mass × acceleration). A mass that is not positive counts as 1 and is logged.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PhysicsWorld;
namespace physics_detail {
struct BodyProxy;
}

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class ForceMode2D {
    Force,   // applied over the next step: velocity += F × dt / mass
    Impulse  // applied now: velocity += F / mass
};

class Rigidbody2D final : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity{};
    float angularVelocity = 0.f;  // degrees per second
    float gravityScale = 1.f;
    float mass = 1.f;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

    // The body's pose: as the last step (or a direct write) left it; the transform's while not simulated.
    Vector2 position() const;
    float rotation() const;
    // Moves the body and its transform at once, without sweeping through what lies between.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);

    // Ignored on kinematic bodies and while not simulated.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The body reaches the target during the next step (contacts on the way are found); velocity is kept.
    // Ignored while not simulated.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    physics_detail::BodyProxy* proxy_ = nullptr;
    Vector2 force_{};
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;
    bool warnedMass_ = false;
};
