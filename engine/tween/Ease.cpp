/*
 * Turns tween progress into an eased factor. Easing::Evaluate clamps t, answers both ends itself
 * and leaves the rest to small curve helpers or short polynomials. Mirrored shapes come from 1 -
 * f(1 - t), and the InOut shapes join two half-size curves at t = 0.5, where both sides give 0.5.
 * Nothing is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. Since n is d squared, the first reaches 1 at t = 1 / d; the
// second dips to 0.75 at 1.5 / d and is back at 1 at 2 / d, because 7.5625 * (0.5 / 2.75)^2 =
// 0.25. Changing one constant alone makes the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A decaying sine that settles on 1; `period` is in units of the tween's length.
float OutElastic(float t, float period) {
    // A shift of a quarter period makes the sine -1 at t = 0, so the curve starts at 1 - 1 = 0.
    float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * Mathf::PI / period) + 1.f;
}

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    return 1.f - Power(1.f - t, n);
}
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Power(2.f * t, n) : 1.f - 0.5f * Power(2.f * (1.f - t), n);
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    // Exact ends for every shape, whatever the rounding inside.
    if (t <= 0.f) return 0.f;
    // OutElastic alone would end near 1.0005, because its decay is still 2^-10 at t = 1.
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InBack: {
            constexpr float s = kBackOvershoot;
            // Negative until t = s / (s + 1), about 0.63, with its lowest value near -0.1 at t =
            // 0.42.
            return t * t * ((s + 1.f) * t - s);
        }
        case Ease::OutBack: {
            constexpr float s = kBackOvershoot;
            float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            constexpr float s = kBackOvershoot * 1.525f;
            float u = 2.f * t;
            if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
            u -= 2.f;
            return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
        }
        case Ease::InElastic:
            return 1.f - OutElastic(1.f - t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: {
            // Each half is a full elastic squeezed into half the length, with a longer period.
            constexpr float p = kElasticPeriod * 1.5f;
            if (t < 0.5f) return 0.5f * (1.f - OutElastic(1.f - 2.f * t, p));
            return 0.5f * OutElastic(2.f * t - 1.f, p) + 0.5f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t))
                            : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
    }
    // Reached only by a value that matches no enumerator, which then acts as Linear.
    return t;
}
