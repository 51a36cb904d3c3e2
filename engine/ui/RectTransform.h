// RectTransform: the Transform of a UI element: a rectangle placed relative to its parent's rectangle.
// Added with GameObject::AddComponent<UI::RectTransform>(), which replaces the object's Transform and keeps
// its place in the hierarchy and its local pose.
//
// Units: canvas units (the 1080 × 1920 reference of the canvas scaler) inside a canvas; degrees; the world
// space of a screen-space canvas is screen pixels (origin bottom-left, y up).
//   anchorMin, anchorMax  normalised points of the parent's rectangle ((0, 0) its bottom-left corner); equal
//                         anchors pin the element to a point, different ones stretch it with the parent
//   pivot                 normalised point of the element's own rectangle that sits at its local position
//   anchoredPosition      the pivot relative to the anchor reference point (the anchors' rectangle,
//                         interpolated at the pivot)
//   sizeDelta             the size minus the anchors' rectangle (the size itself for equal anchors)
// The local position is what the element stores (so Transform moves and tweens work on it); the anchored
// position is read from it. When a parent's rectangle changes through these setters (or the canvas
// resizes), its children keep their anchored positions, as the anchors promise.
// Parent rectangle: the parent's rect() when the parent is a RectTransform, else an empty one at its origin.
// Main thread only.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace UI {

class RectTransform : public Transform {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // The rectangle in local units relative to the pivot (x, y is its bottom-left corner).
    Rect rect() const;
    // Sets sizeDelta so that the size on one axis (0 = x, 1 = y) becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether the world point lies inside the rectangle (turned and scaled with it).
    bool ContainsWorldPoint(Vector2 world) const;

    // The parent's rectangle in the parent's local space.
    Rect parentRect() const;

  private:
    Vector2 AnchorReference(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) const;
    // Runs `change` on this element's rectangle and puts back the anchored positions of itself and of every
    // descendant whose placement depends on a rectangle that changed.
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
};

}  // namespace UI
