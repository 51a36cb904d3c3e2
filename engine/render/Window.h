// Window: the desktop window (SDL2 underneath, kept in Window.cpp): resizable, portrait by default
// (540 × 960, the 1080 × 1920 reference halved), drawn at its high-DPI drawable size. F11 toggles desktop
// fullscreen. The frame drawn by the software path is shown as it is, at the place RenderSystem gives it
// (letterboxed), on black, so what is shown is what a screenshot holds. Owned by RenderSystem; main thread
// only; never created headless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PointerSample.h"

class Image;

struct WindowOptions {
    std::string title = "Planetkeep";
    int width = 540;  // window points
    int height = 960;
    bool fullscreen = false;
};

class Window {
  public:
    // Null (and `error` filled) when no window can be opened (no display, no video driver).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending events (close, minimise, resize, F11, pointer); waits up to waitMs for the first.
    void PumpEvents(int waitMs = 0);
    bool closeRequested() const;
    bool minimised() const;
    void ToggleFullscreen();
    int drawableWidth() const;
    int drawableHeight() const;
    // Pointer events since the last call, oldest first.
    std::vector<PointerSample> TakePointerSamples();
    // Shows `frame` with its bottom-left corner at drawable pixel (x, y) (origin bottom-left), black around.
    void Present(const Image& frame, int x = 0, int y = 0);

  private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
