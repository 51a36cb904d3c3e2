/*
 * Turns a list of points into a strip of world-space quads, one per segment. WorldPositions
 * resolves the points into world space for both bounds and Draw, so the two work from the same
 * positions. Draw first sums the x/y length up to each point, then uses each point's share of the
 * total to pick width, colour and texture column. The corners are already world positions, so they
 * go to the DrawContext with an identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer " + name() + ": position " + std::to_string(index) + " out of range");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPositions();
    if (pts.empty()) return {transform()->position(), {}};
    Vector3 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::FromMinMax(lo - Vector3{pad, pad, 0}, hi + Vector3{pad, pad, 0});
}

void LineRenderer::Draw(DrawContext& ctx) const {
    auto pts = WorldPositions();
    if (pts.size() < 2) return;
    std::vector<float> along(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(Vector2(pts[i - 1]), Vector2(pts[i]));
    const float total = along.back();
    // Points that all coincide in x/y give a total of 0, which the fractions below would divide
    // by.
    if (total <= 0.f) return;

    const Material& m = *sharedMaterial();
    const Texture* tex = m.mainTexture.get();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d = b - a;
        // A repeated point has no direction to take a perpendicular from. Skipping it leaves no
        // gap, as it adds nothing to the length.
        if (d.sqrMagnitude() <= 0.f) continue;
        // Points at x = 0, 1 and 4 give along = 0, 1, 4, so the second segment runs from fa = 0.25
        // to fb = 1.
        const float fa = along[i] / total, fb = along[i + 1] / total;
        const Vector2 n = Vector2::Perpendicular(d.normalized());
        const float wa = Mathf::Lerp(startWidth, endWidth, fa) * 0.5f;
        const float wb = Mathf::Lerp(startWidth, endWidth, fb) * 0.5f;
        // The edge from corner 0 to corner 1 must run along the segment, because the rasterizer
        // blends tint into tintEnd in that direction.
        Vector2 corners[4] = {a - n * wa, b - n * wb, b + n * wb, a + n * wa};
        ScreenQuad q;
        DrawColors ca = Colors(Color::Lerp(startColor, endColor, fa));
        DrawColors cb = Colors(Color::Lerp(startColor, endColor, fb));
        q.tint = ca.tint;
        q.tintEnd = cb.tint;
        q.flash = ca.flash;
        if (tex) {
            q.texture = tex;
            q.source = {fa * tex->width(), 0.f, (fb - fa) * tex->width(), static_cast<float>(tex->height())};
            q.offset = m.mainTextureOffset;
        }
        ctx.DrawWorldQuad(Matrix2D{}, corners, q);
    }
}
