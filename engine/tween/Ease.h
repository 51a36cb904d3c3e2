// Ease: the shapes a tween's progress can follow. Evaluate maps progress t in [0, 1] to a factor that is 0 at
// t = 0 and 1 at t = 1; back and elastic shapes leave [0, 1] on the way (overshoot), bounce stays inside.
// Pure functions, callable from anywhere.
#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);
}  // namespace Easing
