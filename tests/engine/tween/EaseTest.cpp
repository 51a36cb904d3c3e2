/*
 * Checks the easing curves as plain functions of progress, with no tween running. A table fixes
 * each listed shape at its start, middle and end, then sampled runs compare In shapes with their
 * Out partners and look at which shapes leave the range 0 to 1. Together they catch a wrong
 * formula, a swapped In and Out, and a clamp put on the result instead of the progress.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The midpoints of an In shape and its Out partner add up to 1, such as 0.0625 and 0.9375 for
// Quart, and each InOut shape passes through 0.5.
struct EaseCase {
    Ease ease;
    const char* name;
    float mid;  // the value at t = 0.5
};

// Midpoints worked out by hand from each shape's formula.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};
}  // namespace

TEST(EaseTest, EndpointsAndMidpointOfEveryShape) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, without a tolerance, so that a finished tween lands on
        // its end value and not just near it.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.f), 1.f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
        // Progress outside the tween is clamped, never extrapolated.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.f);
    }
}

TEST(EaseTest, InAndOutShapesMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InQuad, Ease::OutQuad},       {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart},     {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    for (auto [in, out] : pairs)
        for (float t = 0.05f; t < 1.f; t += 0.1f) {
            SCOPED_TRACE(std::to_string(t));
            // Out is In turned by half a circle. For Quad at t = 0.25, In gives 0.0625; Out at
            // 0.75 gives 0.9375, and 1 - 0.9375 is 0.0625 again.
            EXPECT_NEAR(Easing::Evaluate(in, t), 1.f - Easing::Evaluate(out, 1.f - t), 1e-5f);
        }
}

TEST(EaseTest, OvershootOnlyWhereTheShapeHasIt) {
    const Ease inside[] = {Ease::Linear,   Ease::InOutQuad, Ease::OutCubic,   Ease::InOutQuart,
                           Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};
    for (Ease e : inside)
        for (float t = 0.f; t <= 1.f; t += 0.01f) {
            EXPECT_GE(Easing::Evaluate(e, t), 0.f);
            // The small allowance covers float rounding near the top; the lower bound has none.
            EXPECT_LE(Easing::Evaluate(e, t), 1.f + 1e-6f);
        }
    // Started at the opposite ends of the range so that the samples replace them. The limits below
    // demand a real overshoot, more than 9% under the start and 30% over the end.
    float lowest = 1.f, highest = 0.f;
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, t));
        highest = std::max(highest, Easing::Evaluate(Ease::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.09f);
    EXPECT_GT(highest, 1.3f);
}
