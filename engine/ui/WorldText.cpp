/*
 * Draws a text in the world from one cached TextBlock that Draw and bounds() share. Draw works out
 * how many screen pixels a local unit covers, steps that density, refreshes the block with it and
 * submits the block's quads under the transform. The density is kept for bounds(), which therefore
 * measures the block as it was last drawn.
 */
#include "engine/ui/WorldText.h"

#include <cmath>

namespace UI {

namespace {
// Raster densities step by a twelfth of an octave, so a slow zoom re-rasterizes now and then, not every
// frame.
float Quantise(float ppu) {
    // The negated test also catches NaN; 0 tells Draw to skip the text. Otherwise nearby densities
    // share a step: 100 and 103 both become about 101.6.
    if (!(ppu > 0.f) || !std::isfinite(ppu)) return 0.f;
    return std::exp2(std::round(std::log2(ppu) * 12.f) / 12.f);
}
}  // namespace

TextBlock& WorldText::Refresh(float pixelsPerUnit) const {
    TextStyle style{
        fontSize,        fontStyle,  alignment, HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow,
        supportRichText, lineSpacing};
    // The empty Rect serves because both wrap modes are Overflow. Colour is not part of the style,
    // so Draw applies it as a tint.
    block_.Update(text, style, Rect{}, pixelsPerUnit);
    return block_;
}

Bounds WorldText::bounds() const {
    const Rect r = Refresh(lastPpu_).placement();
    const Matrix2D m = transform()->localToWorldMatrix();
    const Vector2 c[4] = {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMax(), r.yMin()}),
                          m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMin(), r.yMax()})};
    // All four corners are needed because a rotation can make any of them the extreme: a 2 x 1 box
    // turned by 90 degrees spans 1 x 2.
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float z = transform()->position().z;
    return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

void WorldText::Draw(DrawContext& ctx) const {
    const Matrix2D toScreen = ctx.worldToScreen() * transform()->localToWorldMatrix();
    // The determinant is the area scale, so its root is the mean length scale: 200 by 50 pixels
    // per unit gives 100. The absolute value lets mirrored transforms through.
    const float ppu = Quantise(std::sqrt(std::fabs(toScreen.Determinant())));
    // Leaving before lastPpu_ is written keeps a usable density for bounds() when the text is
    // scaled to nothing.
    if (ppu <= 0.f) return;
    lastPpu_ = ppu;
    const DrawColors colors = Colors(color);
    const Matrix2D localToWorld = transform()->localToWorldMatrix();
    for (const TextBlock::Quad& q : Refresh(ppu).Quads()) {
        const Vector2 corners[4] = {{q.local.xMin(), q.local.yMin()},
                                    {q.local.xMax(), q.local.yMin()},
                                    {q.local.xMax(), q.local.yMax()},
                                    {q.local.xMin(), q.local.yMax()}};
        ScreenQuad s;
        s.texture = q.texture;
        s.source = {0, 0, static_cast<float>(q.texture->width()), static_cast<float>(q.texture->height())};
        // A quad without ownColor keeps the colours of its texture and takes just the alpha, so a
        // fade still reaches it.
        s.tint = s.tintEnd = q.ownColor ? colors.tint : Color(1, 1, 1, colors.tint.a);
        s.flash = colors.flash;
        ctx.DrawWorldQuad(localToWorld, corners, s);
    }
}

}  // namespace UI
