/*
 * Builds circles and convex polygons and computes their bounds, containment, nearest point and
 * area. Methods branch on isCircle() before reading vertices, so the polygon paths have at least
 * one. Those paths depend on counter-clockwise winding, which Polygon expects from its caller and
 * Transformed restores after a mirror.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A repeated vertex gives a zero-length edge; returning its one point avoids dividing by zero.
    if (len2 <= 0.f) return a;
    float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
    return a + ab * t;
}
}  // namespace

ConvexShape ConvexShape::Circle(Vector2 center, float radius) {
    ConvexShape s;
    s.center = center;
    s.radius = radius;
    return s;
}

ConvexShape ConvexShape::Polygon(std::span<const Vector2> points) {
    ConvexShape s;
    s.count = static_cast<int>(std::min<size_t>(points.size(), kMaxVertices));
    std::copy_n(points.begin(), s.count, s.vertices.begin());
    Vector2 sum{};
    for (int i = 0; i < s.count; ++i) sum += s.vertices[i];
    if (s.count > 0) s.center = sum / static_cast<float>(s.count);
    return s;
}

ConvexShape ConvexShape::Transformed(const Matrix2D& m) const {
    ConvexShape out = *this;
    out.center = m.MultiplyPoint(center);
    if (isCircle()) {
        float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
        out.radius = radius * std::max(sx, sy);
        return out;
    }
    for (int i = 0; i < count; ++i) out.vertices[i] = m.MultiplyPoint(vertices[i]);
    // A mirror turns counter-clockwise into clockwise; without the reversal Contains would reject
    // interior points and Area would come out negative.
    if (m.Determinant() < 0.f) std::reverse(out.vertices.begin(), out.vertices.begin() + count);
    return out;
}

void ConvexShape::Extent(Vector2& min, Vector2& max) const {
    if (isCircle()) {
        min = center - Vector2{radius, radius};
        max = center + Vector2{radius, radius};
        return;
    }
    min = max = vertices[0];
    for (int i = 1; i < count; ++i) {
        min = {std::min(min.x, vertices[i].x), std::min(min.y, vertices[i].y)};
        max = {std::max(max.x, vertices[i].x), std::max(max.y, vertices[i].y)};
    }
}

bool ConvexShape::Contains(Vector2 p) const {
    if (isCircle()) return (p - center).sqrMagnitude() <= radius * radius;
    // A lone vertex makes a zero edge whose cross product is 0, so without this test it would
    // contain every finite p.
    if (count < 3) return false;
    for (int i = 0; i < count; ++i) {
        Vector2 a = vertices[i], b = vertices[(i + 1) % count];
        // Negative means right of the edge: from (0,0) to (2,0), p (1,-1) gives -2. Zero passes,
        // so the outline counts as inside.
        if (Cross(b - a, p - a) < 0.f) return false;
    }
    return true;
}

Vector2 ConvexShape::ClosestPoint(Vector2 p) const {
    if (Contains(p)) return p;
    if (isCircle()) {
        Vector2 d = p - center;
        float len = d.magnitude();
        return len > 0.f ? center + d * (radius / len) : center;
    }
    Vector2 best = vertices[0];
    float bestDist = Mathf::Infinity;
    for (int i = 0; i < count; ++i) {
        Vector2 q = ClosestOnSegment(vertices[i], vertices[(i + 1) % count], p);
        float d = (q - p).sqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}

float ConvexShape::Area() const {
    if (isCircle()) return Mathf::PI * radius * radius;
    float twice = 0.f;
    // Shoelace sum: a counter-clockwise unit square starting at the origin adds 0, 1, 1 and 0,
    // giving area 1.
    for (int i = 0; i < count; ++i) twice += Cross(vertices[i], vertices[(i + 1) % count]);
    return twice * 0.5f;
}
