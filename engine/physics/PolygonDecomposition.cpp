/*
 * Works in stages: drops non-finite points, derives tolerances from the outline's extent, removes
 * repeated points and tests for crossings. A usable outline then loses its straight corners, is
 * turned counter-clockwise, and is either emitted whole when convex or cut into triangles that are
 * merged again. Crossing edges, or an ear clip that gets stuck, lead to the convex hull instead.
 * During clipping and merging a piece is a list of indices into one point array, so shared edges
 * are found by comparing indices, not positions.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

// Ear clipping followed by Hertel-Mehlhorn merging: triangulate, then remove every diagonal whose two sides
// still form a convex piece within the vertex limit. Outlines are small (a planet piece has tens of
// corners), so the quadratic passes are fine and run once per outline change.

namespace PolygonDecomposition {
namespace {

constexpr int kMax = ConvexShape::kMaxVertices;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// Twice the signed area of triangle a, b, c: positive for a left turn, negative for a right one.
// (0,0), (1,0), (1,1) gives 1. Zero means straight on, but also a spike that doubles back or two
// equal neighbours.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}

// Positive for counter-clockwise order; Decompose uses the sign to decide whether to reverse the
// points.
float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0.f;
    for (size_t i = 0; i < p.size(); ++i) twice += Cross(p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

// Drops repeated points (and, with turnTol >= 0, corners that do not turn) until none is left.
void Clean(std::vector<Vector2>& p, float eps, float turnTol) {
    bool changed = true;
    // Removing a point gives its neighbours a new turn, so passes repeat until one removes
    // nothing.
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            bool straight = turnTol >= 0.f && std::fabs(Turn(prev, cur, next)) <= turnTol;
            if ((cur - prev).magnitude() <= eps || straight) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Looks at the same position again, which now holds the next point. At i = 0 the
                // unsigned value wraps and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    if (p.size() == 2 && (p[0] - p[1]).magnitude() <= eps) p.pop_back();
}

// Whether two edges that share no corner cross each other.
bool CrossesItself(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        for (size_t j = i + 2; j < n; ++j) {
            // The last edge ends at corner 0, where edge 0 begins, so that pair shares a corner.
            if ((j + 1) % n == i) continue;
            Vector2 c = p[j], d = p[(j + 1) % n];
            float o1 = Turn(a, b, c), o2 = Turn(a, b, d), o3 = Turn(c, d, a), o4 = Turn(c, d, b);
            // Each edge must have the other's ends strictly on opposite sides, so edges that
            // merely touch or lie along one line do not count as crossing.
            if (((o1 > 0.f && o2 < 0.f) || (o1 < 0.f && o2 > 0.f)) &&
                ((o3 > 0.f && o4 < 0.f) || (o3 < 0.f && o4 > 0.f)))
                return true;
        }
    }
    return false;
}

// Looks only for right turns, so it needs counter-clockwise order and an outline that does not
// cross itself: a five-pointed star drawn in one stroke turns left at each corner and would pass.
bool IsConvex(const std::vector<Vector2>& pts, const std::vector<int>& idx, float turnTol) {
    size_t n = idx.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(pts[idx[(i + n - 1) % n]], pts[idx[i]], pts[idx[(i + 1) % n]]) < -turnTol) return false;
    return true;
}

// Expects a counter-clockwise triangle. The tolerance counts points on the border as inside, so a
// corner lying on a candidate's edge blocks that ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float turnTol) {
    return Cross(b - a, p - a) >= -turnTol && Cross(c - b, p - b) >= -turnTol &&
           Cross(a - c, p - c) >= -turnTol;
}

// Triangles of a counter-clockwise simple polygon; false when no ear can be found (crossing edges).
bool EarClip(const std::vector<Vector2>& pts, float eps, float turnTol, std::vector<std::vector<int>>& tris) {
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    size_t k = 0;
    while (idx.size() > 3) {
        size_t m = idx.size();
        bool clipped = false;
        for (size_t tries = 0; tries < m && !clipped; ++tries, k = (k + 1) % m) {
            int i0 = idx[(k + m - 1) % m], i1 = idx[k % m], i2 = idx[(k + 1) % m];
            Vector2 a = pts[i0], b = pts[i1], c = pts[i2];
            if (Turn(a, b, c) <= turnTol) continue;
            bool empty = true;
            for (int j : idx) {
                if (j == i0 || j == i1 || j == i2) continue;
                Vector2 p = pts[j];
                // Clean removes only neighbouring repeats, so an outline touching itself can hold
                // one position under two indices. Such a twin must not block the ear.
                if ((p - a).magnitude() <= eps || (p - b).magnitude() <= eps || (p - c).magnitude() <= eps)
                    continue;
                if (InTriangle(p, a, b, c, turnTol)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({i0, i1, i2});
            idx.erase(idx.begin() + static_cast<long>(k % m));
            clipped = true;
        }
        if (clipped) {
            // The for header advances k once more after a clip, still using the old size. Clipping
            // position 3 of 5 leaves k = 4 with four corners left, which wraps to 0.
            k %= idx.size();
            continue;
        }
        // A corner that no longer turns encloses nothing: drop it and go on.
        for (size_t j = 0; j < m && !clipped; ++j) {
            if (std::fabs(Turn(pts[idx[(j + m - 1) % m]], pts[idx[j]], pts[idx[(j + 1) % m]])) <= turnTol) {
                idx.erase(idx.begin() + static_cast<long>(j));
                clipped = true;
            }
        }
        // tris may already hold some triangles here; Decompose ignores them and uses the hull.
        if (!clipped) return false;
        k = 0;
    }
    if (std::fabs(Turn(pts[idx[0]], pts[idx[1]], pts[idx[2]])) > turnTol) tris.push_back(idx);
    return true;
}

// After an erase the next corner slides into position i, so i stays put. Merge matches edges by
// index, so a neighbour that still lists a dropped corner no longer shares an edge there.
void DropStraightCorners(const std::vector<Vector2>& pts, std::vector<int>& idx, float turnTol) {
    for (size_t i = 0; i < idx.size() && idx.size() > 3;) {
        size_t n = idx.size();
        if (std::fabs(Turn(pts[idx[(i + n - 1) % n]], pts[idx[i]], pts[idx[(i + 1) % n]])) <= turnTol)
            idx.erase(idx.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

// Joins pieces across shared edges while the union stays convex and within the vertex limit.
void Merge(const std::vector<Vector2>& pts, std::vector<std::vector<int>>& polys, float turnTol) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < polys.size() && !merged; ++a) {
            for (size_t b = a + 1; b < polys.size() && !merged; ++b) {
                // The erase below invalidates B, while A stays valid because a < b. Setting merged
                // ends the loops before B is read again, and the scan restarts.
                const auto& A = polys[a];
                const auto& B = polys[b];
                for (size_t i = 0; i < A.size() && !merged; ++i) {
                    int u = A[i], v = A[(i + 1) % A.size()];
                    for (size_t j = 0; j < B.size(); ++j) {
                        // Both pieces run counter-clockwise, so a shared edge goes u to v in A and
                        // v to u in B.
                        if (B[j] != v || B[(j + 1) % B.size()] != u) continue;
                        // v .. u around A, then B's corners strictly between u and v.
                        std::vector<int> joined;
                        // A = {0, 1, 2} and B = {0, 2, 3} share u = 2, v = 0: A gives 0, 1, 2 and
                        // B adds 3, making {0, 1, 2, 3}.
                        for (size_t s = 0; s < A.size(); ++s) joined.push_back(A[(i + 1 + s) % A.size()]);
                        for (size_t s = 2; s < B.size(); ++s) joined.push_back(B[(j + s) % B.size()]);
                        DropStraightCorners(pts, joined, turnTol);
                        // Tested after straight corners are gone, so a union that was over the
                        // limit may still fit. The break gives up on this edge only; A's other
                        // edges are still tried.
                        if (static_cast<int>(joined.size()) > kMax || !IsConvex(pts, joined, turnTol)) break;
                        polys[a] = std::move(joined);
                        polys.erase(polys.begin() + static_cast<long>(b));
                        merged = true;
                        break;
                    }
                }
            }
        }
    }
}

// Monotone chain: sorted points build the lower side left to right, then the upper side back,
// giving counter-clockwise order. Popping on a turn of zero also drops straight corners and
// repeats.
std::vector<Vector2> Hull(std::vector<Vector2> p) {
    std::sort(p.begin(), p.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Vector2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Turn(h[k - 2], h[k - 1], p[i]) <= 0.f) --k;
        h[k++] = p[i];
    }
    // Starts at the second-last point since the rightmost is already in h. The bound t keeps the
    // finished lower side from being popped.
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Turn(h[k - 2], h[k - 1], p[i]) <= 0.f) --k;
        h[k++] = p[i];
    }
    // The upper side ends on the starting point again, so the last entry is cut off.
    h.resize(k - 1);
    return h;
}

// A convex polygon cut into fans from its first corner, each within the vertex limit.
void AddConvex(const std::vector<Vector2>& poly, std::vector<ConvexShape>& out) {
    size_t n = poly.size();
    if (n < 3) return;
    if (n <= static_cast<size_t>(kMax)) {
        out.push_back(ConvexShape::Polygon(poly));
        return;
    }
    for (size_t start = 1; start + 1 < n;) {
        // With a limit of 8, twelve corners give 0, 1..7 and then 0, 7..11. Consecutive fans share
        // the edge from corner 0 to `end`, so no gap is left.
        size_t end = std::min(start + kMax - 2, n - 1);
        std::vector<Vector2> fan{poly[0]};
        for (size_t i = start; i <= end; ++i) fan.push_back(poly[i]);
        out.push_back(ConvexShape::Polygon(fan));
        start = end;
    }
}

}  // namespace

Result Decompose(std::span<const Vector2> outline) {
    Result r;
    std::vector<Vector2> pts;
    for (Vector2 p : outline) {
        // A NaN or infinity would spoil the extent and the tolerances built on it. The message
        // stays if the remaining points work, but a later problem replaces it.
        if (std::isfinite(p.x) && std::isfinite(p.y))
            pts.push_back(p);
        else
            r.problem = "the outline has a non-finite point, which was left out";
    }
    if (pts.empty()) {
        r.problem = "the outline has fewer than three distinct corners";
        return r;
    }
    Vector2 lo = pts[0], hi = pts[0];
    for (Vector2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    float scale = std::max(hi.x - lo.x, hi.y - lo.y);
    // Lengths grow with the scale and turns with its square, so results do not depend on the
    // outline's size. An outline 10 units wide gets eps 1e-5 and turnTol 1e-7.
    float eps = scale * 1e-6f;
    float turnTol = scale * scale * 1e-9f;
    // The negative tolerance removes repeated points only, so the crossing test still sees
    // straight and folded corners.
    Clean(pts, eps, -1.f);
    if (pts.size() < 3 || scale <= 0.f) {
        r.problem = "the outline has fewer than three distinct corners";
        return r;
    }
    if (CrossesItself(pts)) {
        r.problem = "the outline crosses itself; its convex hull is used";
        AddConvex(Hull(pts), r.pieces);
        return r;
    }
    Clean(pts, eps, turnTol);
    float area = pts.size() < 3 ? 0.f : SignedArea(pts);
    if (std::fabs(area) <= scale * scale * 1e-7f) {
        r.problem = "the outline encloses no area";
        return r;
    }
    // IsConvex, EarClip and Merge read a left turn as convex, so clockwise outlines are reversed
    // first.
    if (area < 0.f) std::reverse(pts.begin(), pts.end());

    std::vector<int> all(pts.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    if (IsConvex(pts, all, turnTol)) {
        AddConvex(pts, r.pieces);
        return r;
    }
    std::vector<std::vector<int>> polys;
    if (!EarClip(pts, eps, turnTol, polys)) {
        r.problem = "the outline crosses itself; its convex hull is used";
        AddConvex(Hull(pts), r.pieces);
        return r;
    }
    Merge(pts, polys, turnTol);
    for (const auto& poly : polys) {
        std::vector<Vector2> corners;
        for (int i : poly) corners.push_back(pts[i]);
        AddConvex(corners, r.pieces);
    }
    return r;
}

}  // namespace PolygonDecomposition
