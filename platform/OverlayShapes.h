// OverlayShapes: the few text-free shapes the platform's screens are drawn with, in screen pixels.
#pragma once

#include "engine/core/Math.h"

class OverlayList;

class OverlayShapes {
  public:
    // A bar of `width` pixels from a to b.
    static void Line(OverlayList& list, Vector2 a, Vector2 b, float width, Color color);
    // An X filling `box`.
    static void Cross(OverlayList& list, Rect box, float width, Color color);
    // A check mark filling `box`.
    static void Check(OverlayList& list, Rect box, float width, Color color);
    // A progress bar: `back` over the whole rectangle, `fill` over `fraction` (0..1) of it from the left.
    static void Bar(OverlayList& list, Rect rect, float fraction, Color back, Color fill);
    // `rect` shrunk by `by` pixels on every side.
    static Rect Inset(Rect rect, float by);
};
