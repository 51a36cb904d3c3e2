// The game's one random stream: seedable so that a run with the same seed and input replays exactly.
// Integer ranges exclude their maximum ([min, max)); float ranges include both ends ([min, max]).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class Random {
  public:
    static void InitState(uint64_t seed);
    // [min, max): max is excluded; returns min when max <= min.
    static int Range(int min, int max);
    // [min, max]: both ends included.
    static float Range(float min, float max);
    // [0, 1] inclusive.
    static float value();
    // A point uniformly inside the unit circle.
    static Vector2 insideUnitCircle();
    static uint64_t NextBits();
};
