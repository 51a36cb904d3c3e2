// DemoScript: the bundled demo's file, an --input script whose leading comments tell scripts/run how to
// replay it: the seed and frame time it was recorded with, how long to run, and the moments worth a
// screenshot (seconds of real time and a name).
//
//   # seed 7
//   # fixed-dt 0.0166666675
//   # seconds 190.5
//   # shot 12.25 tutorial-turn
//   12.2583 down 540.0 806.0
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerScript.h"

namespace DemoScript {

struct Moment {
    double at = 0;
    std::string name;
};

struct Header {
    uint32_t seed = 0;
    float fixedDt = 0;
    double seconds = 0;
    std::vector<Moment> shots;
};

// None when a field is missing or unreadable.
std::optional<Header> ReadHeader(const std::filesystem::path& file);
// Writes the header, then the script's events; whether it was written.
bool Write(const std::filesystem::path& file, const Header& header, const PointerScript& script);

}  // namespace DemoScript
