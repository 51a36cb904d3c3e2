// InputSystem: turns raw pointer samples into the pointer state of the frame (an EngineSystem; the
// static facade Input reads it). Mouse button 1 and the first touch are one pointer.
//
// In the input phase (phase 1) it takes, in order: samples queued since the last frame (Queue), then the
// scripted samples due (SetScript) or, without a script, the window's. A frame sees at most one press edge
// and one release edge: a release that follows a press in the same batch (or a press after a release)
// waits for the next frame, so a quick tap still shows down in one frame and up in the next.
// Then `sampled` is raised: the UI toolkit hit-tests there and calls CapturePointer() when a raycast
// target takes the press; the play field then sees no pointer until the next press.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/PointerScript.h"
#include "engine/render/PointerSample.h"

struct PointerState {
    bool down = false;  // pressed this frame
    bool held = false;  // down, from the press frame until (not including) the release frame
    bool up = false;    // released this frame
    Vector2 position;   // screen pixels, the last known position
    bool captured = false;
};

class InputSystem : public EngineSystem {
  public:
    void OnInput() override;

    // Queues a sample for the next input phase (tests, tools).
    void Queue(PointerSample sample) { queued_.push_back(sample); }
    void SetScript(PointerScript script) { script_ = std::move(script); }
    void ClearScript() { script_.reset(); }
    bool hasScript() const { return script_.has_value(); }
    // The running script (to add to it as play goes on); null without one.
    PointerScript* script() { return script_ ? &*script_ : nullptr; }

    const PointerState& pointer() const { return state_; }
    // The UI took the current press: play-field reads see no pointer until the next press.
    void CapturePointer() { state_.captured = true; }
    Event<>& sampled() { return sampled_; }
    // A full-window modal (an ad, a purchase dialog) owns the pointer while open: the UI toolkit leaves
    // presses alone and play-field reads see none. Pushes nest.
    void PushModal() { ++modalDepth_; }
    void PopModal() {
        if (modalDepth_ > 0) --modalDepth_;
    }
    bool modal() const { return modalDepth_ > 0; }

  private:
    void Apply(std::vector<PointerSample>& samples);

    PointerState state_;
    std::vector<PointerSample> queued_, deferred_;
    std::optional<PointerScript> script_;
    Event<> sampled_;
    int modalDepth_ = 0;
};
