#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace {
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    out = std::strtof(s, &end);
    return end && *end == '\0' && end != s;
}
bool ParseU64(const char* s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s, s + std::strlen(s), out);
    return ec == std::errc() && *p == '\0';
}
}  // namespace

const char* UsageText() {
    return "usage: planetkeep [--headless] [--data-dir DIR] [--seed N] [--seconds S] [--fixed-dt DT]\n"
           "                  [--log FILE] [--input FILE] [--screenshot FILE --at SECONDS]...\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir" || a == "--log" || a == "--input" || a == "--screenshot") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--log") o.logFile = v;
            if (a == "--input") o.inputScript = v;
            if (a == "--screenshot") o.screenshots.push_back({v, 0.f});
        } else if (a == "--seed") {
            const char* v = value();
            uint64_t n = 0;
            if (!v || !ParseU64(v, n)) {
                if (v) error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--seconds" || a == "--fixed-dt" || a == "--at") {
            const char* v = value();
            float f = 0;
            if (!v || !ParseFloat(v, f) || f < 0 || (a == "--fixed-dt" && f <= 0)) {
                if (v) error = a + " takes a positive number";
                return std::nullopt;
            }
            if (a == "--seconds") o.seconds = f;
            if (a == "--fixed-dt") o.fixedDt = f;
            if (a == "--at") {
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
