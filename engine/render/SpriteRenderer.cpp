/*
 * Turns a sprite into one textured quad: the same local corners, flipped if asked, feed both the
 * world bounds and the drawing, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

// Needs a sprite; both callers check for null first. The order is bottom-left, bottom-right,
// top-right, top-left before flipping.
void SpriteRenderer::LocalCorners(Vector2 (&out)[4]) const {
    Bounds b = sprite->bounds();
    float x0 = b.min().x, x1 = b.max().x, y0 = b.min().y, y1 = b.max().y;
    // Negating mirrors about the pivot at 0, so x from -0.2 to 0.8 becomes 0.2 to -0.8. The ends
    // are not reordered, which is what mirrors the picture.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    Vector3 p = t->position();
    if (!sprite) return {p, {}};
    Vector2 c[4];
    LocalCorners(c);
    Matrix2D m = t->localToWorldMatrix();
    // Rotation can make any corner the extreme one, so all four are transformed.
    Vector2 lo = m.MultiplyPoint(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 w = m.MultiplyPoint(c[i]);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, p.z}, {hi.x, hi.y, p.z});
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!sprite) return;
    Vector2 c[4];
    LocalCorners(c);
    DrawColors colors = Colors(color);
    ScreenQuad q;
    q.texture = sprite->texture().get();
    q.source = sprite->rect();
    q.offset = sharedMaterial()->mainTextureOffset;
    q.tint = q.tintEnd = colors.tint;
    q.flash = colors.flash;
    ctx.DrawWorldQuad(transform()->localToWorldMatrix(), c, q);
}
