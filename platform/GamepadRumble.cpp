/*
 * Starts SDL's controller support on demand and keeps one controller open between rumbles. Ready
 * runs before each rumble and replaces a controller that has been unplugged.
 */
#include "platform/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

GamepadRumble::~GamepadRumble() {
    // The controller is closed before its subsystem stops.
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadRumble::Ready() {
    if (unavailable_) return false;
    if (!started_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("Vibration: no game controller support: ") + SDL_GetError());
            // A failed start is remembered and not retried, whereas a missing controller is
            // searched for again on the next call.
            unavailable_ = true;
            return false;
        }
        started_ = true;
    }
    auto* pad = static_cast<SDL_GameController*>(controller_);
    if (pad && SDL_GameControllerGetAttached(pad)) return true;
    if (pad) SDL_GameControllerClose(pad);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_ != nullptr;
}

bool GamepadRumble::Rumble(int milliseconds) {
    if (!Ready()) return false;
    const Uint32 ms = static_cast<Uint32>(std::max(0, milliseconds));
    // Both motors run at full strength; SDL returns 0 on success.
    return SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), 0xFFFF, 0xFFFF, ms) == 0;
}
