/*
 * Gives game code a static view of the pointer state held by the current engine's InputSystem. A
 * captured press hides the down, held and up reads, while the position stays readable.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace {
const PointerState& State() {
    return Engine::Current().System<InputSystem>().pointer();
}
}  // namespace

bool Input::GetPointerDown() {
    return State().down && !State().captured;
}
bool Input::GetPointer() {
    return State().held && !State().captured;
}
bool Input::GetPointerUp() {
    return State().up && !State().captured;
}
Vector2 Input::pointerPosition() {
    return State().position;
}
bool Input::pointerCaptured() {
    return State().captured;
}

Vector3 Input::PointerWorldPosition() {
    Vector2 s = pointerPosition();
    Camera* cam = Camera::main();
    if (!cam) return {s.x, s.y, 0.f};
    Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 0.f});
    // Whatever z the camera returns is replaced by 0.
    return {w.x, w.y, 0.f};
}
