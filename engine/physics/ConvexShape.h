// ConvexShape: one convex piece of a collider, either a circle (count 0) or a counter-clockwise convex
// polygon of 3 to kMaxVertices vertices (the back end's limit). Colliders describe themselves as a list of
// these in local space; the physics world and the collider's own point tests place them in the world.
// A plain value; units are world units.
#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

struct ConvexShape {
    static constexpr int kMaxVertices = 8;

    Vector2 center{};  // circles
    float radius = 0.f;
    int count = 0;  // polygon vertex count; 0 for a circle
    std::array<Vector2, kMaxVertices> vertices{};

    static ConvexShape Circle(Vector2 center, float radius);
    // `points` must be convex and counter-clockwise, 3..kMaxVertices of them (extra points are dropped).
    static ConvexShape Polygon(std::span<const Vector2> points);

    bool isCircle() const { return count == 0; }
    std::span<const Vector2> points() const { return {vertices.data(), static_cast<size_t>(count)}; }

    // Mapped through an affine matrix. A circle stays a circle: its radius grows by the larger axis scale.
    // A mirroring matrix keeps polygons counter-clockwise.
    ConvexShape Transformed(const Matrix2D& m) const;
    // Corners of the axis-aligned box around the shape.
    void Extent(Vector2& min, Vector2& max) const;
    // Inside or on the outline.
    bool Contains(Vector2 p) const;
    // The nearest point of the shape: `p` itself when it is inside.
    Vector2 ClosestPoint(Vector2 p) const;
    float Area() const;
};
