// PointerSample: one raw pointer event (mouse button 1 or the first touch) in screen pixels (origin
// bottom-left, y up), as the window reports it and as scripted input replays it. engine/input turns these
// into the per-frame pointer state.
#pragma once

#include "engine/core/Math.h"

struct PointerSample {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vector2 position;
};
