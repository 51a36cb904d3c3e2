/*
 * Works out a graphic's colour, hit test and screen quad on demand from its fields and transform,
 * caching nothing; on a plain Transform rectTransform is null, so HitTest misses.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UI {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(transform());
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * transitionTint_;
    c.a *= alpha;
    return c;
}

bool Graphic::HitTest(Vector2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screen);
}

void Graphic::ScreenCorners(Rect local, Vector2 (&out)[4]) const {
    // The whole matrix is applied to each corner, so a rotated rectangle gives a rotated quad.
    const Matrix2D m = transform()->localToWorldMatrix();
    out[0] = m.MultiplyPoint({local.xMin(), local.yMin()});
    out[1] = m.MultiplyPoint({local.xMax(), local.yMin()});
    out[2] = m.MultiplyPoint({local.xMax(), local.yMax()});
    out[3] = m.MultiplyPoint({local.xMin(), local.yMax()});
}

}  // namespace UI
