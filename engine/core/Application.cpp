/*
 * Holds the process-wide settings and the quit request in one static struct shared by the
 * accessors. The data folder is worked out on first read and then kept, while Quit sets a flag for
 * polling and raises an event for subscribers.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace {
struct AppState {
    int targetFrameRate = -1;
    std::string dataPath;
    bool headless = false;
    bool quit = false;
};
AppState& S() {
    static AppState s;
    return s;
}
std::string DefaultDataPath() {
    // A variable set to an empty string is passed over like a missing one; otherwise the folder
    // would become /planetkeep at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/planetkeep";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/planetkeep";
    return "planetkeep-data";
}
// Made absolute once, against the starting folder: a relative name joined again below itself (the key
// file beside the store) would name another folder.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}
}  // namespace

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
const std::string& Application::persistentDataPath() {
    // Empty means not resolved yet, so the environment is read here, and again after an empty path
    // was set.
    if (S().dataPath.empty()) S().dataPath = Absolute(DefaultDataPath());
    return S().dataPath;
}
void Application::SetPersistentDataPath(const std::string& path) {
    S().dataPath = path.empty() ? path : Absolute(path);
}
bool Application::isHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}
void Application::Quit() {
    if (S().quit) return;
    // Set before the event goes out, so a handler that calls Quit again returns at the check
    // above.
    S().quit = true;
    quitting().Raise();
}
bool Application::quitRequested() {
    return S().quit;
}
void Application::ResetQuit() {
    S().quit = false;
}
Event<>& Application::quitting() {
    static Event<> e;
    return e;
}
