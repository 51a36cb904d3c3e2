/*
 * Yields exactly one circle, even when the radius is zero or negative.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

void CircleCollider2D::LocalShapes(std::vector<ConvexShape>& out) const {
    out.push_back(ConvexShape::Circle(offset, std::max(radius, 0.f)));
}
