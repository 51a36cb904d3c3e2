/*
 * Draws a texture, or a plain tinted rectangle, by turning the element's RectTransform into one
 * ScreenQuad in the context's list. Nothing is added when the tint is fully transparent, the
 * transform is missing or the rectangle has no area.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/OverlayList.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void RawImage::Draw(GraphicDrawContext& ctx) const {
    const Color tint = DrawColor(ctx.alpha);
    const RectTransform* rt = rectTransform();
    if (tint.a <= 0.f || !rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    ScreenQuad q;
    ScreenCorners(r, q.corners);
    q.tint = q.tintEnd = tint;
    if (texture) {
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        // source is in texels while offset stays in uv units: a uvRect 2 wide on a 64-texel
        // texture gives a source 128 wide.
        q.texture = texture.get();
        // The offset carries the uv origin so that shifted rectangles repeat instead of smearing the edge.
        q.source = {0.f, 0.f, uvRect.width * w, uvRect.height * h};
        q.offset = {uvRect.x, uvRect.y};
    }
    ctx.list.Add(q);
}

}  // namespace UI
