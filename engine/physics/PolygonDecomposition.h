// PolygonDecomposition: splits a simple outline (either winding, no crossing edges) into convex pieces of
// at most ConvexShape::kMaxVertices vertices that together cover it exactly. Pure; callable anywhere.
//
// Repeated points and straight-through corners are dropped first. An outline that encloses no area gives
// no pieces; one whose edges cross gives the pieces of its convex hull. Either way `problem` says why.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/ConvexShape.h"

namespace PolygonDecomposition {

struct Result {
    std::vector<ConvexShape> pieces;
    std::string problem;  // empty when the outline was usable as given
};

Result Decompose(std::span<const Vector2> outline);

}  // namespace PolygonDecomposition
