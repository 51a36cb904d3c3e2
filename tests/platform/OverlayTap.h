// A press and release at one screen point, played over the two frames the input system needs, for the
// tests of the platform's full-window screens (the ad, the purchase dialog).
#pragma once

#include "engine/core/Engine.h"
#include "tests/support/ScriptedPointer.h"

inline void TapScreen(Engine& engine, Vector2 screen) {
    ScriptedPointer pointer(engine);
    pointer.Down(screen);
    pointer.Up(screen);
    engine.Step(1.f / 60.f);
    engine.Step(1.f / 60.f);
}
