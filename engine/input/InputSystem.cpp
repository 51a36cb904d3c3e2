/*
 * Builds one batch of pointer samples per frame, converts their positions to the game's screen and
 * folds them into the pointer state. OnInput gathers the batch, Apply consumes it up to the first
 * clash of edges, and the rest is kept for the next frame. Listeners are told last, so they read
 * the finished state.
 */
#include "engine/input/InputSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace {
// Samples come in target pixels; the game sees the letterboxed frame. A press on the black around a
// letterboxed frame presses nothing. The first `skip` samples were moved already (deferred from the last
// frame).
void IntoFrame(const RenderSystem& rs, std::vector<PointerSample>& samples, size_t skip) {
    const RectInt frame = rs.frameRect();
    std::vector<PointerSample> kept(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(skip));
    for (size_t i = skip; i < samples.size(); ++i) {
        PointerSample s = samples[i];
        const bool inside =
            s.position.x >= static_cast<float>(frame.x) && s.position.x < static_cast<float>(frame.xMax()) &&
            s.position.y >= static_cast<float>(frame.y) && s.position.y < static_cast<float>(frame.yMax());
        // Only a press is dropped here. A release outside the frame must still pass, or the
        // pointer would stay held.
        if (s.kind == PointerSample::Kind::Down && !inside && rs.letterboxed()) continue;
        s.position = rs.TargetToScreen(s.position);
        kept.push_back(s);
    }
    samples = std::move(kept);
}
}  // namespace

void InputSystem::OnInput() {
    // Emptied before Apply, which may fill it again with this frame's leftovers.
    std::vector<PointerSample> batch = std::exchange(deferred_, {});
    const size_t deferredCount = batch.size();
    batch.insert(batch.end(), queued_.begin(), queued_.end());
    queued_.clear();
    std::vector<PointerSample> fromWindow;
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) {
        if (Window* w = rs->window()) fromWindow = w->TakePointerSamples();
        IntoFrame(*rs, batch, deferredCount);
        IntoFrame(*rs, fromWindow, 0);
    }
    if (script_) {
        Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        script_->Advance(Engine::Current().clock().realtime, screen, batch);
    } else {
        batch.insert(batch.end(), fromWindow.begin(), fromWindow.end());
    }
    Apply(batch);
    sampled_.Raise();
}

void InputSystem::Apply(std::vector<PointerSample>& samples) {
    using K = PointerSample::Kind;
    state_.down = state_.up = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        const PointerSample& s = samples[i];
        // For Down, Up, Down in one batch, the first frame takes the press, the second the release
        // and the third the new press. The whole tail is put off, moves included, so the order
        // holds.
        const bool edgeClash = (s.kind == K::Up && state_.down) || (s.kind == K::Down && state_.up);
        if (edgeClash) {
            deferred_.assign(samples.begin() + static_cast<std::ptrdiff_t>(i), samples.end());
            return;
        }
        state_.position = s.position;
        if (s.kind == K::Down && !state_.held) {
            state_.held = state_.down = true;
            // Capture lasts through the release frame, so a press taken by the UI gives the game
            // no up either; the next press clears it.
            state_.captured = false;
        } else if (s.kind == K::Up && state_.held) {
            state_.held = false;
            state_.up = true;
        }
    }
}
