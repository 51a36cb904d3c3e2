// Collider2D: the base of the 2D colliders. Owned by its GameObject like any component.
//
// A collider joins the current engine's physics world in OnEnable and leaves it in OnDisable (ending its
// contacts with OnTriggerExit2D on both sides). It rides on the nearest enabled Rigidbody2D on its own
// object or above it; without one it is a body-less collider that follows its transform. Contacts are
// reported to every component of both objects (see PhysicsWorld.h for when and in which order).
//
// Shapes follow the object's world transform: offset and size are in the object's local space, so scale,
// rotation and parents apply (a circle takes the larger axis scale). isTrigger, offset, the shape values and
// the object's layer may be changed at any time; the world picks the change up at its next step (or at
// Physics2D::SyncTransforms).
// bounds, OverlapPoint and ClosestPoint read the transform as it is now. Units: world units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ConvexShape.h"
#include "engine/core/Bounds.h"  // the engine's one Bounds type, shared with renderers

class Rigidbody2D;
class PhysicsWorld;
namespace physics_detail {
struct ColliderProxy;
}

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset{};

    // The world axis-aligned box around the collider (z 0), from the transform now.
    Bounds bounds() const;
    // The nearest enabled Rigidbody2D on this object or a parent; null for a body-less collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside or on the collider.
    bool OverlapPoint(Vector2 point) const;
    // The nearest point of the collider to `point`; `point` itself when it is inside.
    Vector2 ClosestPoint(Vector2 point) const;
    // Number of convex pieces (1 for a circle or a box).
    int shapeCount() const;
    // The convex pieces in world space, as the transform places them now.
    std::vector<ConvexShape> WorldShapes() const;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // The convex pieces in the object's local space, offset included.
    virtual void LocalShapes(std::vector<ConvexShape>& out) const = 0;
    // Values that change whenever LocalShapes would, offset aside (radius, size, an outline version).
    virtual std::array<float, 3> ShapeKey() const = 0;

  private:
    friend class PhysicsWorld;
    physics_detail::ColliderProxy* proxy_ = nullptr;
    uint32_t serial_ = 0;  // creation order within the physics world; orders contacts and query results
};
