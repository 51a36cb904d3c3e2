// PathDistance: how far a point lies from a sampled path (a polyline through the samples, in order), for
// tests that check drawn previews against a real flight.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

inline float DistanceToPath(Vector2 p, const std::vector<Vector2>& path) {
    if (path.size() == 1) return (path.front() - p).magnitude();
    float best = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 a = path[i], ab = path[i + 1] - a;
        const float len2 = Vector2::Dot(ab, ab);
        const float u = len2 > 0.f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        best = std::min(best, (a + ab * u - p).magnitude());
    }
    return best;
}
