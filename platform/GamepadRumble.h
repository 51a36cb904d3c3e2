// GamepadRumble: a vibration felt through the first game controller, when there is one (SDL underneath,
// kept in the .cpp). The controller subsystem is started on first use and stopped with this object.
// Only for windowed runs. Main thread only.
#pragma once

class GamepadRumble {
  public:
    GamepadRumble() = default;
    ~GamepadRumble();
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // Rumbles for `milliseconds`; false when no controller can.
    bool Rumble(int milliseconds);

  private:
    bool Ready();

    bool started_ = false;
    bool unavailable_ = false;
    void* controller_ = nullptr;  // SDL_GameController
};
