/*
 * Moves a content rectangle behind a view, by pointer, by scrollbar or by its own momentum.
 * UpdateBounds measures both as boxes in the view's space, and CalculateOffset turns those boxes
 * into the correction that brings the content back to an edge, so the boxes must be fresh before
 * it runs. Drag handlers place the content directly; UpdateMovement springs or coasts it when no
 * drag is on, samples the velocity while one is, and then reports changes to the scrollbars and
 * listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VectorAxis.h"

namespace UI {

namespace {

// How far content dragged `over` past an edge of a view `viewSize` long actually goes: less and less.
float RubberDelta(float over, float viewSize) {
    // The result approaches viewSize but never reaches it: with a view of 100, pulling 100 past
    // the edge moves the content about 35.5. The sign is put back because the curve works on the
    // absolute distance.
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(over);
}

// A critically damped spring towards `target` that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The two comparisons agree once out has crossed to the far side of target, whether it came
    // from below or above.
    if ((target - current > 0.f) == (out > target)) {  // never overshoot
        out = target;
        velocity = dt > 0.f ? (out - target) / dt : 0.f;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    UiSystem::Current().Add(this);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Either lookup may give null, and then there is nothing to unregister from.
    if (Engine* e = Engine::TryCurrent())
        if (UiSystem* ui = e->FindSystem<UiSystem>()) ui->Remove(this);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    hBar_ = bar;
    hBarLink_ = bar ? Listen(bar->onValueChanged, [this](float v) { SetHorizontalNormalizedPosition(v); })
                    : Connection{};
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    vBar_ = bar;
    vBarLink_ = bar ? Listen(bar->onValueChanged, [this](float v) { SetVerticalNormalizedPosition(v); })
                    : Connection{};
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    if (!view) return;
    const Rect vr = view->rect();
    view_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    // Without content both boxes are equal, so nothing is hidden and no correction arises.
    if (!c) {
        content_ = view_;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix2D toView = view->localToWorldMatrix().Inverse();
    Vector2 lo = toView.MultiplyPoint(corners[0]), hi = lo;
    // All four corners are taken, since a content turned relative to the view can have its
    // extremes at any of them.
    for (const Vector3& w : corners) {
        const Vector2 p = toView.MultiplyPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown about the content's pivot.
    for (int a = 0; a < 2; ++a) {
        // A view of 100 and content of 60 leave an excess of 40. With pivot 1 all of it goes below
        // lo, so the content rests against the high edge without being pulled away.
        const float excess = Along(view_.size(), a) - (Along(hi, a) - Along(lo, a));
        if (excess <= 0.f) continue;
        const float p = Along(c->pivot(), a);
        Along(lo, a) -= excess * p;
        Along(hi, a) += excess * (1.f - p);
    }
    content_ = {lo, hi};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // View 0 to 100 and content 20 to 220 give minOffset -20: a gap shows at the low edge and
        // the content must go back by 20. The content box is at least as long as the view, so a
        // gap can open at one end only.
        const float minOffset = Along(view_.min, a) - (Along(content_.min, a) + Along(delta, a));
        const float maxOffset = Along(view_.max, a) - (Along(content_.max, a) + Along(delta, a));
        if (minOffset < -0.001f)
            Along(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Along(offset, a) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // A disabled axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    // Callers go on to use the cached boxes, so they are measured again after the move.
    UpdateBounds();
}

float ScrollRect::NormalizedOn(int a) const {
    UpdateBounds();
    const float hidden = Along(content_.size(), a) - Along(view_.size(), a);
    // Below this threshold the division would blow up, so the answer is just one end or the other.
    if (hidden <= 0.001f) return Along(view_.min, a) > Along(content_.min, a) ? 1.f : 0.f;
    return (Along(view_.min, a) - Along(content_.min, a)) / hidden;
}

void ScrollRect::SetNormalizedOn(int a, float v) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = Along(content_.size(), a) - Along(view_.size(), a);
    // With 100 hidden, v = 0.3 puts the content's low edge 30 below the view's. The distance from
    // the present edge is then added to the local position, which relies on the content having
    // unit scale.
    const float wantMin = Along(view_.min, a) - v * hidden;
    Vector3 lp = c->localPosition();
    const float moved = Along(Vector2{lp.x, lp.y}, a) + wantMin - Along(content_.min, a);
    // A shift of 0.01 or less returns here, with position and velocity left as they are.
    if (std::fabs((a == 0 ? lp.x : lp.y) - moved) <= 0.01f) return;
    (a == 0 ? lp.x : lp.y) = moved;
    c->SetLocalPosition(lp);
    Along(velocity_, a) = 0.f;
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOn(0, v.x);
    SetNormalizedOn(1, v.y);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOn(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOn(0, v);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOn(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOn(1, v);
}

Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
    const RectTransform* view = viewRect();
    // Working in the view's local space turns pointer travel into the units of the content's
    // position, even when the canvas is scaled.
    return view ? Vector2(view->InverseTransformPoint(screen)) : screen;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a coasting content at once, before any drag has begun.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    UpdateBounds();
    pointerStart_ = LocalCursor(e.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    UpdateBounds();
    // The position is rebuilt from the start of the drag, not added up per event, so the rubber
    // resistance applied below does not accumulate.
    Vector2 position = contentStart_ + (LocalCursor(e.position) - pointerStart_);
    // CalculateOffset expects a move relative to where the content is now, not to where the drag
    // began.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (Along(offset, a) != 0.f)
                Along(position, a) -= RubberDelta(Along(offset, a), Along(view_.size(), a));
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Scrollbar* bars[2] = {hBar_.get(), vBar_.get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* b = bars[a];
        if (!b) continue;
        const float contentSize = Along(content_.size(), a);
        // With a view of 100 and content of 200 the handle covers 0.5; pulled 20 past an edge it
        // shrinks to 80 / 200 = 0.4.
        b->SetSize(contentSize > 0.f
                       ? Mathf::Clamp01((Along(view_.size(), a) - std::fabs(Along(offset, a))) / contentSize)
                       : 1.f);
        // A notifying setter would call back into this ScrollRect through the bar's listener and
        // move the content again.
        b->SetValueWithoutNotify(NormalizedOn(a));
    }
}

void ScrollRect::UpdateMovement() {
    RectTransform* c = content.get();
    if (!c || !viewRect()) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A zero dt skips the motion, which also protects the division below, but changes are still
    // reported.
    if (dt > 0.f) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && Along(offset, a) != 0.f) {
                    float speed = Along(velocity_, a);
                    const float now = Along(c->anchoredPosition(), a);
                    Along(position, a) = SmoothDamp(now, now + Along(offset, a), speed, elasticity, dt);
                    if (std::fabs(speed) < 1.f) speed = 0.f;
                    Along(velocity_, a) = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the decay independent of frame rate: at 0.135,
                    // half a second keeps about 0.37 of the velocity.
                    Along(velocity_, a) *= std::pow(decelerationRate, dt);
                    // The decay alone never reaches zero, so speeds under 1 are cut off to let the
                    // content come to rest.
                    if (std::fabs(Along(velocity_, a)) < 1.f) Along(velocity_, a) = 0.f;
                    Along(position, a) += Along(velocity_, a) * dt;
                } else {
                    Along(velocity_, a) = 0.f;
                }
            }
            // The correction is applied before the content is placed, so no step shows it past an
            // edge.
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // This needs prevPosition_ from the last step, so it must come before the update
            // below. Holding the pointer still gives a fresh velocity of zero, and the blend then
            // fades the old one, so a late release does not fling.
            const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = velocity_ + (fresh - velocity_) * std::min(1.f, dt * 10.f);
        }
    }
    const Vector2 position = c->anchoredPosition();
    // hasPrev_ forces a report on the first step, when there is nothing to compare with.
    if (!hasPrev_ || !(view_ == prevView_) || !(content_ == prevContent_) || position != prevPosition_) {
        offset = CalculateOffset({});
        UpdateScrollbars(offset);
        hasPrev_ = true;
        prevView_ = view_;
        prevContent_ = content_;
        prevPosition_ = position;
        // Raised after the previous state is stored, so a move made by a listener shows up as a
        // change in the next step.
        onValueChanged.Raise(normalizedPosition());
    }
}

}  // namespace UI
