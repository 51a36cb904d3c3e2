// PolygonCollider2D: a simple outline (object-local points, either winding, moved by `offset`), split into
// convex pieces when it is set. An outline that cannot be used is logged once per SetPoints: one that
// encloses no area collides with nothing; one whose edges cross collides as its convex hull.
#pragma once

#include "engine/physics/Collider2D.h"

class PolygonCollider2D final : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void LocalShapes(std::vector<ConvexShape>& out) const override;
    std::array<float, 3> ShapeKey() const override { return {static_cast<float>(version_), 0.f, 0.f}; }

  private:
    std::vector<Vector2> points_;
    std::vector<ConvexShape> pieces_;  // without the offset
    int version_ = 0;
};
