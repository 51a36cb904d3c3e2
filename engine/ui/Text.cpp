/*
 * Feeds a label's public fields into its TextBlock and turns the result into textured screen
 * quads. Each size query and each draw goes through Refresh first, so a changed field takes effect
 * at the next use without being marked dirty.
 */
#include "engine/ui/Text.h"

#include "engine/render/OverlayList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UI {

TextBlock& Text::Refresh() const {
    const RectTransform* rt = rectTransform();
    const Canvas* c = canvas();
    TextStyle style{static_cast<float>(fontSize),
                    fontStyle,
                    alignment,
                    horizontalOverflow,
                    verticalOverflow,
                    supportRichText,
                    lineSpacing};
    // Without a canvas the scale falls back to 1, and without a rect transform the box is empty.
    block_.Update(text, style, rt ? rt->rect() : Rect{}, c ? c->scaleFactor() : 1.f);
    return block_;
}

float Text::preferredWidth() const {
    return Refresh().preferredWidth();
}

float Text::preferredHeight() const {
    return Refresh().preferredHeight();
}

const TextBlock& Text::block() const {
    return Refresh();
}

void Text::Draw(GraphicDrawContext& ctx) const {
    const Color own = DrawColor(ctx.alpha);
    for (const TextBlock::Quad& q : Refresh().Quads()) {
        ScreenQuad s;
        ScreenCorners(q.local, s.corners);
        s.texture = q.texture;
        s.source = {0, 0, static_cast<float>(q.texture->width()), static_cast<float>(q.texture->height())};
        // Tagged texels already hold their colours, so a white tint leaves these alone and applies
        // only the inherited alpha.
        s.tint = s.tintEnd = q.ownColor ? own : Color(1, 1, 1, ctx.alpha);
        if (s.tint.a > 0.f) ctx.list.Add(s);
    }
}

}  // namespace UI
