/*
 * Turns an object from a single endless routine, which enableRotation starts or stops while
 * switching the icon between white and clear.
 */
#include "clientlib/tween/RotateTween.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Zorvan::Tween {

void RotateTween::Awake() {
    thisTrans = transform();
    image = GetComponent<UI::Image>();
}

void RotateTween::enableRotation(bool on) {
    if (on) {
        // A second routine would double the speed.
        if (!IsRoutineRunning(spin_)) spin_ = StartRoutine(Spin());
        if (image) image->color = Color::white();
        return;
    }
    if (spin_) StopRoutine(spin_);
    spin_ = {};
    if (image) image->color = Color::clear();
}

Routine RotateTween::Spin() {
    for (;;) {
        // The angle is per frame: 5 degrees at 60 frames a second makes 300 degrees a second.
        if (thisTrans) thisTrans->Rotate(rotationSpeed);
        co_await NextFrame();
    }
}

}  // namespace Zorvan::Tween
