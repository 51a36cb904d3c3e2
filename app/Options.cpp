/*
 * Turns the command line into an Options value and works out how many fixed steps a headless run
 * takes. ParseOptions walks the arguments once, left to right, filling a local Options that is
 * returned only if every argument was accepted; the first bad one ends the walk with a message in
 * `error`. Numbers go through two helpers that accept a text only when all of it was consumed.
 * Repeating an option overwrites its earlier value, except that --screenshot appends an entry and
 * --at changes the newest one, so the order of those two matters.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// strtof stops at the first character it can't use, so "1.5s" leaves `end` on the 's' and is
// refused, and an empty text leaves `end` at `s`. A minus sign is accepted here; the caller checks
// the range.
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    out = std::strtof(s, &end);
    // "inf", "nan" and values beyond a float would make a run that never ends or a frame of no length.
    return end && *end == '\0' && end != s && std::isfinite(out);
}
bool ParseU64(const char* s, uint64_t& out) {
    // For an unsigned type from_chars takes no sign and no leading space, and reports a number too
    // large instead of wrapping it, so "-1" is refused. `p` is at most the terminator, so reading
    // it is within the text.
    auto [p, ec] = std::from_chars(s, s + std::strlen(s), out);
    return ec == std::errc() && *p == '\0';
}
}  // namespace

const char* UsageText() {
    return "usage: planetkeep [--headless] [--data-dir DIR] [--seed N] [--seconds S] [--fixed-dt DT]\n"
           "                  [--log FILE] [--input FILE] [--screenshot FILE --at SECONDS]... [--dev]\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window (also when no display is found)\n"
           "  --data-dir DIR      keep settings and progress in DIR instead of the user data folder\n"
           "  --seed N            start the random stream from the whole number N (repeatable runs)\n"
           "  --seconds S         length of a headless run in seconds (default 20)\n"
           "  --fixed-dt DT       frame length of a headless run in seconds (default 1/60)\n"
           "  --log FILE          also append every log line to FILE\n"
           "  --input FILE        play the pointer events scripted in FILE\n"
           "  --screenshot FILE   write a PNG of the frame at the time the following --at gives\n"
           "  --at SECONDS        when, in seconds since start, the last --screenshot is taken\n"
           "  --dev               developer tools: a TEST panel in the lobby (gold, wipe all data) and a\n"
           "                      frame-rate read-out\n"
           "  -h, --help          show this text\n"
           "\n"
           "Controls: drag on the play field to aim, release to fire; F11 switches fullscreen.\n"
           "\n"
           "Progress is kept in $XDG_DATA_HOME/planetkeep (else ~/.local/share/planetkeep) unless "
           "--data-dir\n"
           "names another folder.\n";
}

uint64_t HeadlessFrames(float seconds, float dt) {
    // Written as negated comparisons so that NaN, for which every comparison is false, also gives
    // 0.
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // Counted, not summed: a float clock stops advancing once dt is below its precision.
    const double frames = std::ceil(static_cast<double>(seconds) / dt - 1e-4);
    // Converting a double beyond the integer's range is undefined, so huge counts are capped at
    // half of it first.
    constexpr double kMost = static_cast<double>(std::numeric_limits<uint64_t>::max() / 2);
    return frames >= kMost ? static_cast<uint64_t>(kMost) : static_cast<uint64_t>(std::max(frames, 1.0));
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps `i` past the value, so the loop doesn't read it as an option; a value that itself
        // begins with "--" is taken as it is.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            // The walk goes on after this, so a bad option later in the line still makes the parse
            // fail.
            o.help = true;
        } else if (a == "--data-dir" || a == "--log" || a == "--input" || a == "--screenshot") {
            const char* v = value();
            if (!v) return std::nullopt;
            // main reads an empty dataDir as "not given", so an explicit empty name is refused
            // rather than falling back to the user folder.
            if (a == "--data-dir" && !*v) {
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--log") o.logFile = v;
            if (a == "--input") o.inputScript = v;
            // The time stays 0 unless an --at follows before the next --screenshot.
            if (a == "--screenshot") o.screenshots.push_back({v, 0.f});
        } else if (a == "--seed") {
            const char* v = value();
            uint64_t n = 0;
            if (!v || !ParseU64(v, n)) {
                // With no value at all, value() has already written the message.
                if (v) error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--seconds" || a == "--fixed-dt" || a == "--at") {
            const char* v = value();
            float f = 0;
            // Zero passes for --seconds (no frames) and --at, but not for --fixed-dt, which
            // HeadlessFrames divides by.
            if (!v || !ParseFloat(v, f) || f < 0 || (a == "--fixed-dt" && f <= 0)) {
                if (v) error = a + " takes a finite positive number";
                return std::nullopt;
            }
            if (a == "--seconds") o.seconds = f;
            if (a == "--fixed-dt") o.fixedDt = f;
            if (a == "--at") {
                // back() on an empty vector is undefined, so this test must come before the
                // assignment.
                if (o.screenshots.empty()) {
                    error = "--at follows a --screenshot";
                    return std::nullopt;
                }
                o.screenshots.back().at = f;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}
