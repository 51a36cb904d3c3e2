// ModalOverlay: a full-window screen drawn over the game and the UI while it is open (the ad, the purchase
// dialog), which takes every press: while open, a press is captured (InputSystem::CapturePointer, so the
// play field and the UI see no pointer) and handed to `tap` with its position in screen pixels.
//
// `draw` appends quads to the overlay list of each rendered frame, with the screen's rectangle (pixels,
// origin bottom-left). Opening registers the pass with the render system and listens to the input system
// (creating them when absent); closing and destruction undo both. Open and Close may be called from `tap`.
// Owned by the service that shows it. Main thread only.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class OverlayList;

class ModalOverlay {
  public:
    // Above the UI canvas and the developer labels.
    static constexpr int kOrder = 1 << 20;

    using DrawFn = std::function<void(OverlayList& list, Rect screen)>;
    using TapFn = std::function<void(Vector2 position)>;

    ModalOverlay(DrawFn draw, TapFn tap, int order = kOrder);
    ~ModalOverlay();
    ModalOverlay(const ModalOverlay&) = delete;
    ModalOverlay& operator=(const ModalOverlay&) = delete;

    void Open();
    void Close();
    bool open() const { return passId_ != 0; }

    // The screen's rectangle now (what `draw` is given).
    static Rect ScreenRect();

  private:
    void OnPointer();

    DrawFn draw_;
    TapFn tap_;
    int order_;
    int passId_ = 0;
    ScopedConnection pointer_;
};
