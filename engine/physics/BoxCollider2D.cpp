/*
 * Turns size and offset into one local polygon, its corners running counter-clockwise from the
 * lower left.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

void BoxCollider2D::LocalShapes(std::vector<ConvexShape>& out) const {
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // Negated so that a NaN size also gives no shape.
    if (!(hx > 0.f && hy > 0.f)) return;
    Vector2 corners[4] = {offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                          offset + Vector2{-hx, hy}};
    out.push_back(ConvexShape::Polygon(corners));
}
