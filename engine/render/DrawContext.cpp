/*
 * Works out a renderer's tint and flash colours from its material, and turns local quads into
 * screen quads for the list.
 */
#include "engine/render/DrawContext.h"

DrawColors DrawColors::Resolve(Color rendererColor, const Material& m) {
    DrawColors out;
    Color base = m.hasOriginColor() ? m.originColor() : rendererColor;
    Color c = m.color();
    if (m.mode() == MaterialMode::Tint) {
        out.tint = base * c;
    } else {
        out.tint = base;
        // Scaled by alpha up front: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0).
        out.flash = {c.r * c.a, c.g * c.a, c.b * c.a, 0.f};
    }
    return out;
}

void DrawContext::DrawWorldQuad(const Matrix2D& localToWorld, const Vector2 (&localCorners)[4],
                                ScreenQuad quad) {
    Matrix2D m = worldToScreen_ * localToWorld;
    for (int i = 0; i < 4; ++i) quad.corners[i] = m.MultiplyPoint(localCorners[i]);
    quads_.push_back(quad);
}
