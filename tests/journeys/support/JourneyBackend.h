// JourneyBackend: what a journey against a local back end of our own needs besides the game: frames at the
// pace of the wall clock (the back end's replies take real time, however fast the frames are stepped) and
// environment variables set for the test and put back as they were (the back end's address and the game
// id, the locale, as a player's machine has them).
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "tests/journeys/support/JourneyGame.h"

// Frames at the pace of the wall clock until `pred` holds; whether it held within `maxSeconds`.
inline bool UntilPaced(JourneyGame& game, const std::function<bool()>& pred, float maxSeconds) {
    return game.Until(
        [&] {
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::duration<float>(JourneyGame::kFrame));
            return false;
        },
        maxSeconds);
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};
