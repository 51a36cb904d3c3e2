// Component-wise near-equality of 2D vectors for the physics suites.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

inline void ExpectNear(Vector2 got, Vector2 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}
