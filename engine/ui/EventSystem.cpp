/*
 * Turns a sampled pointer state and a raycast hit into handler calls, as a small state machine for
 * one pointer. A press picks its press and drag objects once, and they are kept in the shared
 * event data until release; later frames only move or release against them. Frames in which
 * nothing happens take the other entry, which stores the raycast and runs it when the result is
 * first read.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace UI {

namespace {
// Calls `fn` on every live handler of kind T on `go`, in component order; handlers that a previous call
// disabled or deactivated are skipped.
template <class T, class F>
void Execute(const Ref<GameObject>& target, F&& fn) {
    GameObject* go = target.get();
    if (!go) return;
    // The handlers are gathered as Refs before the first call, because a handler may add, remove
    // or destroy components while the list is being walked.
    std::vector<Ref<Component>> list;
    for (auto& c : go->components())
        if (dynamic_cast<T*>(c.get())) list.emplace_back(c.get());
    for (Ref<Component>& c : list) {
        Component* comp = c.get();
        if (comp && comp->isActiveAndEnabled()) fn(*dynamic_cast<T*>(comp));
    }
}

EventSystem* Live() {
    Engine* e = Engine::TryCurrent();
    UiSystem* ui = e ? e->FindSystem<UiSystem>() : nullptr;
    return ui ? &ui->events() : nullptr;
}
}  // namespace

bool EventSystem::IsPointerOverUI() {
    EventSystem* es = Live();
    return es && es->overUI();
}

bool EventSystem::pointerTaken() {
    EventSystem* es = Live();
    return es && es->taken();
}

bool EventSystem::pointerTakenThisFrame() {
    EventSystem* es = Live();
    return es && es->takenThisFrame();
}

float EventSystem::pixelDragThreshold() {
    return UiSystem::Current().events().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    UiSystem::Current().events().dragThreshold = std::max(0.f, pixels);
}

// The position is compared with that of the last processed frame, so a hovering pointer that moves
// still gets a full Process.
bool EventSystem::Still(const PointerState& pointer) const {
    return !pointer.down && !pointer.held && !pointer.up && !pressing_ && pointer.position == data_.position;
}

void EventSystem::ProcessStill(std::function<GameObject*(Vector2)> raycast) {
    // What Process does for such a frame, but the raycast.
    takenThisFrame_ = false;
    taken_ = false;
    data_.delta = {};
    // The callback is kept beyond this call, so whatever it captures must live until the lookup is
    // resolved or replaced.
    raycast_ = std::move(raycast);
    stale_ = true;
}

void EventSystem::Resolve() {
    if (!stale_) return;
    // Cleared before the raycast, so a read of the data from inside the callback does not start a
    // second lookup.
    stale_ = false;
    GameObject* hit = raycast_ ? raycast_(data_.position) : nullptr;
    overUI_ = hit != nullptr;
    data_.pointerCurrentRaycast = hit;
}

void EventSystem::Process(const PointerState& pointer, GameObject* hit, InputSystem& input) {
    stale_ = false;
    takenThisFrame_ = false;
    // The release frame still has `up` set, so the press counts as taken until the first frame
    // after it.
    if (!pointer.down && !pointer.held && !pointer.up) taken_ = false;
    overUI_ = hit != nullptr;
    data_.delta = pointer.position - data_.position;
    data_.position = pointer.position;
    data_.pointerCurrentRaycast = hit;
    if (pointer.down) {
        // A null hit finds no click handler, so the old press object gets its up call, and any
        // drag its end, but no click.
        if (pressing_) Release(nullptr);  // a press never released: end it quietly
        data_.position = pointer.position;
        Press(hit);
        taken_ = takenThisFrame_ = hit != nullptr;
        if (hit) input.CapturePointer();
        return;
    }
    if (!pressing_) return;
    Move();
    if (pointer.up) Release(hit);
}

void EventSystem::Press(GameObject* hit) {
    const Vector2 at = data_.position;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = at;
    data_.eligibleForClick = true;
    data_.pointerPressRaycast = hit;
    data_.pointerCurrentRaycast = hit;
    pressing_ = hit != nullptr;
    if (!hit) return;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // Without a down handler the nearest click handler becomes the press object, so Release can
    // still match it.
    data_.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    if (down)
        Execute<IPointerDownHandler>(Ref<GameObject>(down),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    Execute<IInitializePotentialDragHandler>(
        data_.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move() {
    if (!data_.pointerDrag) return;
    if (!data_.dragging) {
        const float threshold = dragThreshold;
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100, which
        // is not below 100, so the drag begins.
        if ((data_.position - data_.pressPosition).sqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(data_.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // When one object takes both press and drag, it keeps its press and can still be clicked
        // after dragging.
        if (data_.pointerPress.get() != data_.pointerDrag.get()) {
            Execute<IPointerUpHandler>(data_.pointerPress,
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
        }
    }
    if (data_.delta != Vector2{})
        Execute<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* hit) {
    // Up comes before click, so a click handler already sees its object released. The state is
    // reset only after the last call, because the handlers read it.
    Execute<IPointerUpHandler>(data_.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    if (data_.eligibleForClick && click && data_.pointerPress.get() == click)
        Execute<IPointerClickHandler>(data_.pointerPress,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        Execute<IEndDragHandler>(data_.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    pressing_ = false;
}

}  // namespace UI
