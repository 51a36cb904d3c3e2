/*
 * Runs PolygonDecomposition::Decompose on outlines and judges the pieces by geometry instead of
 * comparing them with a stored split. The parameterised test wants convex, counter-clockwise
 * pieces within the vertex limit, then checks the cover by summed area and by sample points.
 * OutlineArea and InsideOutline compute the reference answers straight from the outline,
 * independent of the code under test. A second test feeds defective outlines and checks the
 * reported problem and how many pieces still come back.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
std::vector<Vector2> Circle(int n, float r, Vector2 c = {}) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::PI * i / n;
        out.push_back(c + Vector2{r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// A planet piece: a slice of a ring between two angles (degrees), with `steps` segments per arc.
std::vector<Vector2> RingSlice(float inner, float outer, float from, float to, int steps) {
    std::vector<Vector2> out;
    // Both ends are included, so an arc of `steps` segments has steps + 1 points: 8 steps give an
    // 18-point outline.
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * i / steps) * Mathf::Deg2Rad;
        out.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    // The inner arc runs backwards so that the outline closes without crossing itself; with from <
    // to the whole loop is counter-clockwise.
    for (int i = steps; i >= 0; --i) {
        float a = (from + (to - from) * i / steps) * Mathf::Deg2Rad;
        out.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return out;
}

// Shoelace sum. Its sign depends on the winding (the unit square sums to 2, or -2 clockwise), so
// the absolute value makes both give 1.
float OutlineArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice) / 2;
}

// Even-odd rule on the outline itself.
bool InsideOutline(const std::vector<Vector2>& p, Vector2 q) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The first test holds only when the edge's ends lie on different sides of q.y, so a
        // horizontal edge is skipped before the division by its zero height.
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

struct OutlineCase {
    const char* name;
    std::vector<Vector2> outline;
    int minPieces, maxPieces;
};
void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.name;
}

class DecomposeTest : public ::testing::TestWithParam<OutlineCase> {};
}  // namespace

TEST_P(DecomposeTest, ConvexPiecesCoverTheOutlineExactly) {
    const OutlineCase& c = GetParam();
    auto r = PolygonDecomposition::Decompose(c.outline);
    EXPECT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_GE(static_cast<int>(r.pieces.size()), c.minPieces);
    EXPECT_LE(static_cast<int>(r.pieces.size()), c.maxPieces);
    float area = 0;
    for (const ConvexShape& s : r.pieces) {
        // These two are ASSERTs because the loop below indexes vertices by count; a bad count must
        // end the test first.
        ASSERT_GE(s.count, 3);
        ASSERT_LE(s.count, ConvexShape::kMaxVertices);
        for (int i = 0; i < s.count; ++i) {
            Vector2 a = s.vertices[i], b = s.vertices[(i + 1) % s.count], d = s.vertices[(i + 2) % s.count];
            // Cross product of two successive edges: positive for a left turn, about zero for a
            // straight corner, which the small tolerance lets through.
            EXPECT_GE((b - a).x * (d - b).y - (b - a).y * (d - b).x, -1e-5f) << "piece not convex and CCW";
        }
        area += s.Area();
    }
    // Equal areas with every sample inside the outline inside some piece: a cover without overlaps.
    EXPECT_NEAR(area, OutlineArea(c.outline), 1e-3f * OutlineArea(c.outline));
    Vector2 lo = c.outline[0], hi = c.outline[0];
    for (Vector2 p : c.outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    for (int i = 0; i < 41; ++i)
        for (int j = 0; j < 41; ++j) {
            // Off-grid samples so that none sits exactly on an edge.
            Vector2 q{lo.x + (hi.x - lo.x) * (i + 0.37f) / 41, lo.y + (hi.y - lo.y) * (j + 0.61f) / 41};
            bool inPiece =
                std::any_of(r.pieces.begin(), r.pieces.end(), [&](auto& s) { return s.Contains(q); });
            EXPECT_EQ(inPiece, InsideOutline(c.outline, q)) << c.name << " at " << q.x << "," << q.y;
        }
}

// Piece ranges leave room for different valid splits. The star has five inward corners; a cut can
// settle at most two, so at least three cuts and four pieces are needed, while one cut per corner
// gives six. Cutting the 32-gon along diagonals shares out 30 triangles, so five pieces average 30
// / 5 + 2 = 8 vertices.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        OutlineCase{"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        OutlineCase{"RepeatsAndStraightCorners",
                    {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}, {0, 0}},
                    1,
                    1},
        OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 2},
        OutlineCase{"UShape", {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}}, 3, 4},
        OutlineCase{"Star",
                    {{0, 3},
                     {0.7f, 1},
                     {2.9f, 0.9f},
                     {1.1f, -0.4f},
                     {1.8f, -2.4f},
                     {0, -1.2f},
                     {-1.8f, -2.4f},
                     {-1.1f, -0.4f},
                     {-2.9f, 0.9f},
                     {-0.7f, 1}},
                    4,
                    6},
        OutlineCase{"ConvexBeyondTheVertexLimit", Circle(32, 2), 5, 5},
        OutlineCase{"RingSlice", RingSlice(1, 2, 0, 60, 8), 3, 9},
        OutlineCase{"WideRingSlice", RingSlice(1.5f, 3, 10, 130, 20), 5, 30}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PolygonDecomposition, UnusableOutlinesSayWhy) {
    struct Bad {
        std::vector<Vector2> outline;
        const char* problem;
        size_t pieces;
    };
    // The first crossing outline has two lobes whose signed areas cancel to 0, yet it must be
    // reported as crossing, not as having no area. Crossing and non-finite outlines still yield
    // one piece beside the problem; without its NAN corner the last one is a plain unit square.
    for (const Bad& b :
         {Bad{{}, "fewer than three", 0}, Bad{{{0, 0}, {1, 1}}, "fewer than three", 0},
          Bad{{{0, 0}, {1, 1}, {1, 1}, {0, 0}}, "fewer than three", 0},
          Bad{{{0, 0}, {1, 0}, {3, 0}}, "no area", 0}, Bad{{{0, 0}, {1, 0}, {3, 0}, {2, 0}}, "no area", 0},
          Bad{{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "crosses itself", 1},
          Bad{{{0, 0}, {3, 3}, {3, 0}, {0, 1}}, "crosses itself", 1},
          Bad{{{0, 0}, {1, 0}, {NAN, 3}, {1, 1}, {0, 1}}, "non-finite", 1}}) {
        auto r = PolygonDecomposition::Decompose(b.outline);
        EXPECT_NE(r.problem.find(b.problem), std::string::npos) << r.problem;
        EXPECT_EQ(r.pieces.size(), b.pieces) << b.problem;
    }
}
