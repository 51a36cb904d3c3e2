// An endless run on the real "Main" that lasts as long as its caller wants, played by a scripted player:
// the run started as the lobby starts it, the player's planet given lives without end (it comes back whole
// each time it dies instead of ending the run), the loadout firing by itself as it does in the endless
// mode, and the planet flown by the endless pilot to the pickups, as a player collecting them does. Shared
// by the long-run scenario and the endless bench.
#pragma once

#include <cstddef>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Core.h"
#include "tests/content/EndlessPilot.h"

class EndlessRunDriver {
  public:
    static constexpr int kLives = 1000;
    static constexpr float kInputDelay = 1.5f;  // the joystick takes input from 1 s after the start

    explicit EndlessRunDriver(Engine& engine) : engine_(engine), pilot_(engine) {}

    // Starts the endless run of the loaded "Main".
    void Start() {
        InfinityModeMgr::Instance()->SetInfinityMode(true);
        ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
        KeepThePlanet();
        started_ = Time::time();
    }

    // One frame of play: the pointer for this frame, then the frame.
    void Frame(float dt) {
        if (Time::time() - started_ >= kInputDelay) pilot_.Tick();
        engine_.Step(dt);
        if (++frames_ % kTopUp == 0) KeepThePlanet();
    }
    void Play(float seconds, float dt) {
        for (float t = 0.f; t < seconds; t += dt) Frame(dt);
    }

    // Every object in the world now, pooled copies and inactive ones included.
    size_t Objects() const { return engine_.world().objects().size(); }

  private:
    static constexpr int kTopUp = 600;

    static void KeepThePlanet() {
        if (StageMgr* stage = StageMgr::Instance()) stage->Life = kLives;
    }

    Engine& engine_;
    EndlessPilot pilot_;
    float started_ = 0.f;
    long frames_ = 0;
};
