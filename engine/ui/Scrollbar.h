// Scrollbar: a handle sliding along a track. value (0..1) is where the handle is, size (0..1) how much of
// the track it covers; the handle's RectTransform gets anchors spanning that part of its parent (the
// sliding area), along the direction's axis and full across. Dragging the bar moves the handle with the
// pointer and raises onValueChanged; a ScrollRect sets value and size from its content without notifying.
// numberOfSteps > 1 snaps the value to that many evenly spaced steps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace UI {

class RectTransform;

class Scrollbar : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    bool interactable = true;

    // Places the handle for the current value and size.
    void UpdateVisuals();

    void OnEnable() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override {}

  private:
    int axis() const;
    bool reversed() const;
    float Snap(float v) const;
    bool Set(float v);

    float value_ = 0.f;
    float size_ = 0.2f;
    float grabOffset_ = 0.f;  // pointer minus handle centre along the axis, at the drag's start
};

}  // namespace UI
