/*
 * Builds the platform screens' shapes out of tinted quads added to the caller's overlay list.
 * Cross and Check are made of Line strokes, while Bar uses plain rectangles.
 */
#include "platform/OverlayShapes.h"

#include "engine/render/OverlayList.h"

void OverlayShapes::Line(OverlayList& list, Vector2 a, Vector2 b, float width, Color color) {
    // Half the width goes to each side: a horizontal line of width 4 reaches 2 pixels above and
    // below its axis.
    Vector2 side = Vector2::Perpendicular((b - a).normalized()) * (width / 2);
    ScreenQuad q;
    q.corners[0] = a - side;
    q.corners[1] = b - side;
    q.corners[2] = b + side;
    q.corners[3] = a + side;
    q.tint = q.tintEnd = color;
    list.Add(q);
}

void OverlayShapes::Cross(OverlayList& list, Rect box, float width, Color color) {
    Line(list, {box.xMin(), box.yMin()}, {box.xMax(), box.yMax()}, width, color);
    Line(list, {box.xMin(), box.yMax()}, {box.xMax(), box.yMin()}, width, color);
}

void OverlayShapes::Check(OverlayList& list, Rect box, float width, Color color) {
    // In a 100 by 100 box at the origin the strokes run (0,45) to (38,0) to (100,100).
    Vector2 knee{box.x + box.width * 0.38f, box.yMin()};
    Line(list, {box.xMin(), box.y + box.height * 0.45f}, knee, width, color);
    Line(list, knee, {box.xMax(), box.yMax()}, width, color);
}

void OverlayShapes::Bar(OverlayList& list, Rect rect, float fraction, Color back, Color fill) {
    list.AddRect(rect, back);
    Rect filled = rect;
    // A fraction of 1.5 fills the bar exactly; zero or less adds no fill quad.
    filled.width = rect.width * Mathf::Clamp01(fraction);
    if (filled.width > 0) list.AddRect(filled, fill);
}

Rect OverlayShapes::Inset(Rect rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}
