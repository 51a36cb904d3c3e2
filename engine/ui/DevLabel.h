// DevLabel: the immediate-mode label of developer overlays (frame-rate read-out, test panels). Call Draw
// every frame the label should show, from Update or LateUpdate; the frame's rendering draws what was asked
// that frame (a capture between frames shows the last frame's labels), over every canvas. Nothing is kept.
//
// Units: the rectangle is in screen pixels measured from the top-left corner, y down, as overlay code
// measures (x, y is the rectangle's top-left corner); fontSize in pixels. The text wraps within the
// rectangle and lines that do not fit its height are dropped. Main thread only.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/TextBlock.h"

namespace UI {

class DevLabel {
  public:
    static constexpr int kOverlayOrder = 1000;

    static void Draw(Rect rect, std::string_view text, int fontSize = 14, Color color = Color::white(),
                     TextAnchor alignment = TextAnchor::UpperLeft);
};

}  // namespace UI
