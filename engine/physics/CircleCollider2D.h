// CircleCollider2D: a circle of `radius` (object-local units) around `offset`. A negative radius counts as 0.
#pragma once

#include "engine/physics/Collider2D.h"

class CircleCollider2D final : public Collider2D {
  public:
    float radius = 0.5f;

  protected:
    void LocalShapes(std::vector<ConvexShape>& out) const override;
    std::array<float, 3> ShapeKey() const override { return {radius, 0.f, 0.f}; }
};
