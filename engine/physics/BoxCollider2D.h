// BoxCollider2D: a rectangle of `size` (full width and height, object-local units) centred on `offset`.
// Negative sizes count by their magnitude; a box with no area collides with nothing.
#pragma once

#include "engine/physics/Collider2D.h"

class BoxCollider2D final : public Collider2D {
  public:
    Vector2 size{1.f, 1.f};

  protected:
    void LocalShapes(std::vector<ConvexShape>& out) const override;
    std::array<float, 3> ShapeKey() const override { return {size.x, size.y, 0.f}; }
};
