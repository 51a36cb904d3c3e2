/*
 * Runs each tween as one routine: reset the clock, call onTweenStart, apply progress once a frame,
 * then let onTweenEnd write the final value.
 */
#include "clientlib/tween/ZorvanTween.h"

#include "engine/core/Time.h"

namespace Zorvan::Tween {

void ZorvanTween::play() {
    if (isCoroutineStart) return;
    run_ = StartRoutine(Run());
}

void ZorvanTween::stop() {
    if (run_) StopRoutine(run_);
    run_ = {};
    isCoroutineStart = false;
}

float ZorvanTween::getProgress() {
    timeSinceStartTween += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of zero or less answers 2, which ends the loop before any onTween call.
    return duration > 0.f ? timeSinceStartTween / duration : 2.f;
}

Routine ZorvanTween::Run() {
    isCoroutineStart = true;
    timeSinceStartTween = 0.f;
    if (ignoreTimeScale && startDelay > 0.f) co_await WaitForSecondsRealtime(startDelay);
    onTweenStart();
    onStart.Raise();
    for (;;) {
        float p = getProgress();
        // Progress of exactly 1 is still applied; only a value beyond it ends the run.
        if (p > 1.f) break;
        onTween(p);
        co_await NextFrame();
    }
    onTweenEnd();
    onEnd.Raise();
    isCoroutineStart = false;
}

}  // namespace Zorvan::Tween
