// Application: process-wide settings and the quit request.
#pragma once

#include <string>

#include "engine/core/Event.h"

class Application {
  public:
    // Frames per second the window loop paces itself to; -1 is unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The user data folder: $XDG_DATA_HOME/planetkeep, else ~/.local/share/planetkeep, unless set; always
    // absolute (a relative one is taken from the current folder when it is set). "" goes back to the default.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    static bool isHeadless();
    static void SetHeadless(bool headless);
    // Asks the main loop to stop after this frame; raises `quitting` once.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    // Raised once on a clean quit (window close, SIGTERM, SIGINT, Quit()) before objects are torn down.
    static Event<>& quitting();
};
