#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonDecomposition.h"

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    auto result = PolygonDecomposition::Decompose(points_);
    pieces_ = std::move(result.pieces);
    // The counter only has to differ from the last value the world saw; wrap it well inside float range.
    version_ = (version_ + 1) % (1 << 23);
    if (!result.problem.empty())
        Log::Warning("PolygonCollider2D on \"" + (gameObject() ? gameObject()->name : std::string("?")) +
                     "\": " + result.problem);
}

void PolygonCollider2D::LocalShapes(std::vector<ConvexShape>& out) const {
    Matrix2D shift{1, 0, 0, 1, offset.x, offset.y};
    for (const auto& p : pieces_) out.push_back(p.Transformed(shift));
}
