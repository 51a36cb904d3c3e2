// SolidityRatio(a, b, upper): a / b for the damage model's ratios (a missile's solidity over a piece's for
// the penetration table, a piece's over a missile's for the crater depth). A divisor of 0 or below gives
// `upper` (0 when a is 0 or below too), a NaN anywhere gives 0, so no NaN and no division by zero leaves
// here; `upper` may be infinity for a ratio without an upper clamp.
#pragma once

#include <cmath>

inline float SolidityRatio(float a, float b, float upper) {
    if (std::isnan(a) || std::isnan(b)) return 0.f;
    if (b <= 0.f) return a > 0.f ? upper : 0.f;
    return a / b;
}
