// ScrollRect: a scroll view. Dragging anywhere over it (buttons inside included: they give the drag up)
// moves `content`, a child of `viewport` (the ScrollRect's own rectangle when unset) at unit scale, along
// the enabled axes; the viewport clips the drawing and the raycasts of everything below it.
//
// Bounds are compared in the viewport's space; content smaller than the viewport counts as the viewport's
// size, spread about the content's pivot. Movement types: Unrestricted; Elastic (the content can be dragged
// past an edge with growing resistance and springs back over about `elasticity` seconds); Clamped (never
// past an edge). After a release the content coasts (inertia) with its velocity decaying by
// decelerationRate per second. Movement is updated in the frame's tween phase on unscaled time.
//
// normalizedPosition: (0, 0) shows the content's bottom-left edge, (1, 1) its top-right; on an axis where the
// content fits the viewport it reads 0 or 1. Setting it moves the content at once and stops the motion on
// that axis. onValueChanged is raised (in the tween phase) whenever the content, the view or the position
// changed, with the normalised position; attached scrollbars follow the position and show the visible share.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace UI {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity kept after one second
    Event<Vector2> onValueChanged;

    // Wires a scrollbar both ways (null detaches).
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);
    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect() const;
    // One step of the motion (the UI system calls it in the tween phase).
    void UpdateMovement();

    void OnEnable() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float v);
    void UpdateScrollbars(Vector2 offset);
    Vector2 LocalCursor(Vector2 screen) const;

    Ref<Scrollbar> hBar_, vBar_;
    ScopedConnection hBarLink_, vBarLink_;
    mutable Box view_, content_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    bool hasPrev_ = false;
    Box prevView_, prevContent_;
    Vector2 prevPosition_;
};

}  // namespace UI
