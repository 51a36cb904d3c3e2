/*
 * Shows a modal screen by registering a draw pass and a pointer listener, both of which call back
 * into this object through a captured pointer. The pass id doubles as the open flag, so Open and
 * Close can be repeated harmlessly and the input system's modal count stays paired.
 */
#include "platform/ModalOverlay.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

ModalOverlay::ModalOverlay(DrawFn draw, TapFn tap, int order)
    : draw_(std::move(draw)), tap_(std::move(tap)), order_(order) {}

ModalOverlay::~ModalOverlay() {
    Close();
}

Rect ModalOverlay::ScreenRect() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void ModalOverlay::Open() {
    Engine* engine = Engine::TryCurrent();
    if (open() || !engine) return;
    passId_ = engine->System<RenderSystem>().AddOverlayPass(
        order_, [this](OverlayList& list) { draw_(list, ScreenRect()); });
    auto& input = engine->System<InputSystem>();
    input.PushModal();
    pointer_ = input.sampled().Add([this] { OnPointer(); });
}

void ModalOverlay::Close() {
    if (!open()) return;
    // Only look the systems up: this may run while the engine tears its systems down.
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* render = engine->FindSystem<RenderSystem>()) render->RemoveOverlayPass(passId_);
        if (auto* input = engine->FindSystem<InputSystem>()) input->PopModal();
    }
    // Cleared even when no engine is left, so the destructor's Close does nothing afterwards.
    passId_ = 0;
    pointer_.Disconnect();
}

void ModalOverlay::OnPointer() {
    auto* input = Engine::Current().FindSystem<InputSystem>();
    if (!input) return;
    const PointerState& p = input->pointer();
    // A press already held when the overlay opened is captured too, but only a new one counts as a
    // tap. The tap comes last because it may close the overlay.
    if (p.down || p.held) input->CapturePointer();
    if (p.down) tap_(p.position);
}
