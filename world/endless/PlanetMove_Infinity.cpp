/*
 * Moves the player's planet with one endless routine that reads the speeds anew in each frame.
 * Wire ties that routine to the start button. Slow works by changing the two speed fields for a
 * while, so the mover needs no knowledge of it.
 */
#include "world/endless/PlanetMove_Infinity.h"

#include "core/stage/ButtonClick_UI.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void PlanetMove_Infinity::Awake() {
    originMoveSpeed = moveSpeed;
    originRotSpeed = rotSpeed;
    Wire();
}

void PlanetMove_Infinity::Start() {
    Wire();
}

// Tried in Awake and again in Start; wired_ is set on success only, so a failed try can be
// repeated and a listener is never added twice.
void PlanetMove_Infinity::Wire() {
    if (wired_) return;
    ButtonClick_UI* buttons = ButtonClick_UI::Instance();
    if (!buttons) return;
    wired_ = true;
    Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] {
        if (moving_) return;
        moving_ = true;
        StartRoutine(Move());
    });
}

Vector2 PlanetMove_Infinity::ClampStep(Vector2 position, Vector2 step) {
    Camera* camera = Camera::main();
    if (!camera) return step;
    Vector2 p = position + step;
    Vector3 v = camera->WorldToViewportPoint({p.x, p.y, 0.f});
    // With a step that takes the planet from viewport x 0.98 to 1.01, the x part is dropped and y
    // is kept.
    return {v.x > 0.f && v.x < 1.f ? step.x : 0.f, v.y > 0.f && v.y < 1.f ? step.y : 0.f};
}

Routine PlanetMove_Infinity::Move() {
    co_await NextFrame();
    for (;;) {
        co_await WaitForEndOfFrame();
        const float dt = Time::deltaTime();
        if (target && joystickCtrl) {
            Vector2 step = joystickCtrl->DirVector() * joystickCtrl->Magnitude() * moveSpeed * dt;
            step = ClampStep(transform()->position(), step);
            target->Translate({step.x, step.y, 0.f});
        }
        if (rotTarget) rotTarget->Rotate(-rotSpeed * dt);
    }
}

void PlanetMove_Infinity::Slow() {
    // The earlier slow is stopped first, or its end would restore full speed in the middle of the
    // new one.
    StopRoutine("_Slow");
    StartRoutine("_Slow", [this] { return SlowRoutine(); });
}

Routine PlanetMove_Infinity::SlowRoutine() {
    if (slowEffect) slowEffect->SetActive(true);
    // Taken from the saved speed, so repeated hits do not add up: 3 becomes 1.5 each time, never
    // 0.75.
    moveSpeed = originMoveSpeed * kSlowShare;
    rotSpeed = originRotSpeed * kSlowShare;
    co_await WaitForSeconds(kSlowTime);
    if (slowEffect) slowEffect->SetActive(false);
    moveSpeed = originMoveSpeed;
    rotSpeed = originRotSpeed;
}
