// ZorvanTween: the library's own tween components. A run maps elapsed time through the component's curve
// onto one property of its object; views start runs with play / playReverse and chain work on onEnd.
//
// Elapsed time advances once per frame, so a run lasts its authored `duration` whatever the frame rate.
// Deactivating the object stops a run where it is and clears the running mark, so the tween plays again
// once its object is back.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Zorvan::Tween {

// Maps a run's progress (0..1) to an interpolation factor; overshooting curves may leave 0..1.
using AnimCurve = std::function<float(float)>;
using OnTweenStart = ::Event<>;
using OnTweenEnd = ::Event<>;

class ZorvanTween : public Component {
  public:
    AnimCurve animCurve = [](float t) { return t; };
    float duration = 1.f;
    float startDelay = 0.f;
    bool ignoreTimeScale = true;
    OnTweenStart onStart;
    OnTweenEnd onEnd;
    bool isCoroutineStart = false;
    float originalStartDelay = 0.f;
    float timeSinceStartTween = 0.f;

    virtual void playReverse() {}
    virtual void resetToBegining() = 0;
    virtual void toEndFrame() = 0;

    void play();
    // Ends a run in progress where it stands (no end value, no onEnd) and allows the next play.
    void stop();
    // Advances the run's elapsed time by this frame's delta and returns elapsed / duration.
    float getProgress();

    void Awake() override { originalStartDelay = startDelay; }
    void OnDisable() override { isCoroutineStart = false; }

  protected:
    virtual void onTweenStart() = 0;
    // Applies the value for `progress` (already read once for this frame).
    virtual void onTween(float progress) = 0;
    virtual void onTweenEnd() = 0;
    float curve(float progress) const { return animCurve ? animCurve(progress) : progress; }

  private:
    Routine Run();
    RoutineHandle run_;
};

inline Color Difference(Color a, Color b) {
    return a + b * -1.f;
}
inline Color Lerped(Color from, Color delta, float c) {
    return from + delta * -c;
}

}  // namespace Zorvan::Tween
