// VectorAxis: one coordinate of a Vector2 by axis number (0 x, 1 y), for code that lays out or scrolls
// along either axis the same way. Internal to the UI toolkit.
#pragma once

#include "engine/core/Math.h"

namespace UI {

inline float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace UI
