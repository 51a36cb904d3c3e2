/*
 * Keeps one pressed flag from the down, up and disable calls, and derives the tint from it
 * together with the groups above and the object now under the pointer. The click handler raises
 * the event without consulting that flag, because the event system has already matched press and
 * release. Being enabled is what registers the button with the UI system.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace UI {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::On(transform()).interactable;
}

bool Button::PointerOver() const {
    const GameObject* over = UiSystem::Current().events().data().pointerCurrentRaycast.get();
    return over && over->transform()->IsChildOf(transform());
}

void Button::RefreshLook() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::None) {
        g->SetTransitionTint(Color::white());
        return;
    }
    const Color c = !IsInteractable()           ? colors.disabledColor
                    : pressed_ && PointerOver() ? colors.pressedColor
                                                : colors.normalColor;
    g->SetTransitionTint(c * colors.colorMultiplier);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
    UiSystem::Current().Add(this);
}

void Button::OnDisable() {
    // Handlers of a disabled component are skipped, so the up call of a press in progress would
    // never reset this.
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) g->SetTransitionTint(Color::white());
    if (Engine* e = Engine::TryCurrent())
        if (UiSystem* ui = e->FindSystem<UiSystem>()) ui->Remove(this);
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace UI
