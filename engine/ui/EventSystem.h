// EventSystem: routes the pointer (engine/input) to the UI, once a frame in the input phase, right after the
// input system sampled it, before any FixedUpdate or Update.
//
// A press goes to the topmost raycast target under it (canvases by sortingOrder, then sibling order; see
// Graphic.h and CanvasGroup.h); when there is one, the UI takes the press: Input::GetPointer* read nothing
// until the next press, and IsPointerOverUI() / pointerTaken() tell play-field code (the joystick) to keep
// out. Only a press no raycast target took reaches the play field.
//
// Events are calls on components implementing the handler interfaces below. Each kind goes to the nearest
// object, from the one hit up through its ancestors, that has a handler of that kind, and to every such
// handler on that object, in component order:
//   down      on the press; the object that took it is the press object (the nearest click handler when
//             no down handler is found)
//   up        on the release, to the press object, wherever the pointer is then
//   click     on the release, to the press object, when the nearest click handler under the release
//             point is that object and no other object took a drag meanwhile
//   initialize potential drag, on the press; begin drag, drag and end drag: to the nearest drag handler
//             above the object hit at the press, once the pointer has moved pixelDragThreshold pixels from
//             the press; when that is not the press object, the press object gets its up event then and
//             no click (a button in a scroll view lets the scroll view have the drag)
// Handlers may deactivate or destroy objects; an object gone meanwhile receives nothing more.
// Positions are screen pixels (origin bottom-left, y up). Main thread only.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct PointerState;
class InputSystem;

namespace UI {

struct PointerEventData {
    Vector2 position;       // now
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // since the previous event of this press
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerPressRaycast;    // the raycast target hit by the press
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer now (null: none)
    Ref<GameObject> pointerPress;           // the object that took the press (see above)
    Ref<GameObject> pointerDrag;            // the object that takes the drag
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

class EventSystem {
  public:
    // The pointer lies over a raycast target (as of this frame's input phase).
    static bool IsPointerOverUI();
    // The press in progress, or released this frame, went to the UI.
    static bool pointerTaken();
    // The press began this frame and went to the UI.
    static bool pointerTakenThisFrame();
    // Movement, in screen pixels, after which a press becomes a drag.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // The first handler of kind T on `go` or its nearest ancestor that has one (null when none).
    template <class T>
    static GameObject* FindHandler(GameObject* go);

    // One frame of routing (called by the UI system); `hit` is the raycast target under the pointer.
    void Process(const PointerState& pointer, GameObject* hit, InputSystem& input);
    // The pointer neither moved nor pressed, held or released since the last frame, and no press is in
    // progress: nothing is routed, so the frame needs no raycast up front.
    bool Still(const PointerState& pointer) const;
    // Such a frame: the raycast target under the pointer is found through `raycast` when first read.
    void ProcessStill(std::function<GameObject*(Vector2)> raycast);
    // Carries out a lookup left for later now.
    void Resolve();

    bool overUI() {
        Resolve();
        return overUI_;
    }
    bool taken() const { return taken_; }
    bool takenThisFrame() const { return takenThisFrame_; }
    const PointerEventData& data() {
        Resolve();
        return data_;
    }
    float dragThreshold = 10.f;

  private:
    void Press(GameObject* hit);
    void Move();
    void Release(GameObject* hit);

    PointerEventData data_;
    bool pressing_ = false;
    bool overUI_ = false, taken_ = false, takenThisFrame_ = false;
    bool stale_ = false;  // overUI_ and pointerCurrentRaycast wait for `raycast_`
    std::function<GameObject*(Vector2)> raycast_;
};

template <class T>
GameObject* EventSystem::FindHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return t->gameObject();
    }
    return nullptr;
}

}  // namespace UI
