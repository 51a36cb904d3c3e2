// Time: the clocks of the frame loop, in seconds. Readable anywhere on the main thread during a frame.
// deltaTime is scaled by timeScale (and is fixedDeltaTime inside FixedUpdate); unscaledDeltaTime is not.
// realtimeSinceStartup is wall time in a window and the sum of stepped deltas headless.
#pragma once

#include <cstdint>

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    static uint64_t frameCount();
    static bool inFixedTimeStep();
};
