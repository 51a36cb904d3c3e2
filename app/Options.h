// Command-line options of the game executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
    std::string file;
    float at = 0;  // seconds since start
};

struct Options {
    bool headless = false;
    std::string dataDir;           // overrides the user data folder
    std::optional<uint64_t> seed;  // fixed random seed
    float seconds = 20.f;          // headless run length
    float fixedDt = 1.f / 60.f;    // frame length of headless runs
    std::string logFile;
    std::string inputScript;  // scripted pointer events for headless runs
    std::vector<Screenshot> screenshots;
    bool dev = false;  // the developer tools (test panel, frame-rate read-out)
    bool help = false;
};

// Parses argv; on a bad option returns none and fills `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* UsageText();
// How many frames of `dt` a headless run of `seconds` steps (at least one for any positive length).
uint64_t HeadlessFrames(float seconds, float dt);
