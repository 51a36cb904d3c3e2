// PumpUntil: steps frames, with a short real pause each, until `pred` holds or `maxSeconds` of real time
// pass; for tests whose answers come from another thread (the network). Returns whether it held.
#pragma once

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

template <class P>
bool PumpUntil(Engine& engine, P&& pred, double maxSeconds = 5, float dt = 1.f / 60.f) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!pred() && std::chrono::steady_clock::now() < until) {
        engine.Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}
