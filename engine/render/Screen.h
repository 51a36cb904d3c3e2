// Screen: the size of what is drawn, in pixels: the window's drawable size (high-DPI pixels) in a window,
// the software target's size headless (540 × 960 unless RenderSystem::SetTargetSize changes it), or the
// letterboxed part of either when RenderSystem::SetLetterbox is set.
#pragma once

class Screen {
  public:
    static int width();
    static int height();
};
