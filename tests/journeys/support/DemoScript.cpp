/*
 * Keeps a recorded demo's replay settings in comment lines ahead of its pointer events, so one
 * text file serves both. Write puts the settings first and the script's own text after them;
 * ReadHeader goes through the whole file and picks out only the settings.
 */
#include "tests/journeys/support/DemoScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace DemoScript {

std::optional<Header> ReadHeader(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Header h;
    bool seed = false, dt = false, seconds = false;
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream line(raw);
        std::string hash, key;
        // Event lines start with a time instead of "#" and drop out here; "#seed" without the
        // space does too.
        if (!(line >> hash >> key) || hash != "#") continue;
        // The first readable value of each counts (the events' own heading starts "# seconds" too).
        if (key == "seed" && !seed) seed = static_cast<bool>(line >> h.seed);
        if (key == "fixed-dt" && !dt) dt = static_cast<bool>(line >> h.fixedDt);
        // Without the guard, a failed read of a later "# seconds" heading would put 0 over the
        // value already read.
        if (key == "seconds" && !seconds) seconds = static_cast<bool>(line >> h.seconds);
        if (key == "shot") {
            Moment m;
            // The name ends at the first space, so it has to be one word.
            if (line >> m.at >> m.name) h.shots.push_back(m);
        }
    }
    // Shots are optional; the other three fields are not.
    if (!seed || !dt || !seconds) return std::nullopt;
    return h;
}

bool Write(const std::filesystem::path& file, const Header& header, const PointerScript& script) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    if (!out) return false;
    char line[128];
    out << "# Planetkeep's headless demo: a new player's first run (the tutorial, then the first stage),\n"
           "# recorded by the first-run journey. Replay with the seed and frame time below.\n";
    // Nine significant digits bring a float back exactly, so a replay steps by the recorded frame
    // time.
    std::snprintf(line, sizeof line, "# seed %u\n# fixed-dt %.9g\n# seconds %.2f\n", header.seed,
                  static_cast<double>(header.fixedDt), header.seconds);
    out << line;
    for (const Moment& m : header.shots) {
        std::snprintf(line, sizeof line, "# shot %.3f %s\n", m.at, m.name.c_str());
        out << line;
    }
    out << script.ToText();
    return static_cast<bool>(out);
}

}  // namespace DemoScript
