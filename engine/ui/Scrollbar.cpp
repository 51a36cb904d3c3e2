/*
 * Keeps a value and a size in 0..1 and shows them through the handle's anchors. Value changes pass
 * through Set, which snaps, compares and redraws, while only SetValue raises the event. Dragging
 * works backwards from the pointer to a value, using the grab offset recorded when the drag began.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace UI {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Scrollbar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

bool Scrollbar::Set(float v) {
    v = Snap(v);
    // Compared after snapping, so a drag within one step raises nothing.
    if (v == value_) return false;
    value_ = v;
    UpdateVisuals();
    return true;
}

void Scrollbar::SetValue(float v) {
    if (Set(v)) onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v);
}

void Scrollbar::SetSize(float s) {
    s = Mathf::Clamp01(s);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const int a = axis();
    const float movement = value_ * (1.f - size_);
    // Value 0.25 and size 0.2 give a movement of 0.2: the handle spans 0.2 to 0.4, or 0.6 to 0.8
    // when reversed.
    const float lo = reversed() ? 1.f - movement - size_ : movement, hi = lo + size_;
    Vector2 min{0, 0}, max{1, 1};
    (a == 0 ? min.x : min.y) = lo;
    (a == 0 ? max.x : max.y) = hi;
    h->SetAnchors(min, max);
}

void Scrollbar::OnEnable() {
    UpdateVisuals();
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Left at zero when the press misses the handle, so the drag then centres the handle on the
    // pointer.
    grabOffset_ = 0.f;
    RectTransform* h = handleRect.get();
    if (!h || !h->ContainsWorldPoint(e.pressPosition)) return;
    const Vector2 local = h->InverseTransformPoint(e.pressPosition);
    grabOffset_ = Along(local - h->rect().center(), axis());
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* h = handleRect.get();
    auto* area = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!area || !interactable || !CanvasGroup::On(transform()).interactable) return;
    const int a = axis();
    const Rect r = area->rect();
    const float length = Along(r.size(), a);
    const float room = length * (1.f - size_);
    // A handle filling the track has no room to move, and dividing by it would fail.
    if (room <= 0.f) return;
    const float cursor = Along(Vector2(area->InverseTransformPoint(e.position)), a) - Along({r.x, r.y}, a);
    // On a track of 100 with size 0.2, a cursor at 50 and no grab offset give 40 of 80, a value of
    // 0.5.
    const float lead = cursor - grabOffset_ - length * size_ / 2.f;
    const float v = lead / room;
    SetValue(reversed() ? 1.f - v : v);
}

}  // namespace UI
