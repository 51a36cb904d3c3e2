/*
 * Delivers log lines to a terminal stream, an optional file and the live captures. Write and Out
 * only pick a stream and a level, then hand over to Emit, which does the delivery. Fatal does its
 * own output, skipping the captures, and never returns. They share one state object, which also
 * holds the quiet flag and the list that captures join and leave.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {
struct LogState {
    std::ofstream file;
    bool quiet = false;
    std::vector<Log::Capture*> captures;
};
// Built on first use, so a static initialiser in another source file can already log.
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "Warning: ";
        case LogLevel::Error:
            return "Error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Emit(level == LogLevel::Info ? Terminal::None : Terminal::Stderr, level, text);
}

void Log::Out(std::string_view text) {
    Emit(Terminal::Stdout, LogLevel::Info, text);
}

// One line to the terminal stream (none: the file only), the file and the captures.
void Log::Emit(Terminal terminal, LogLevel level, std::string_view text) {
    LogState& s = State();
    if (terminal != Terminal::None && !s.quiet) {
        std::FILE* out = terminal == Terminal::Stdout ? stdout : stderr;
        // A string_view need not end in a null, so the length goes along as the precision, which
        // printf expects as an int.
        std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        std::fflush(out);
    }
    if (s.file.is_open()) {
        s.file << Prefix(level) << text << '\n';
        s.file.flush();
    }
    // Captures store the bare text beside its level, without the prefix, and the quiet flag does
    // not affect them.
    for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::Fatal(std::string_view text) {
    LogState& s = State();
    std::fprintf(stderr, "Fatal: %.*s\n", static_cast<int>(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << "Fatal: " << text << '\n';
        // abort does not flush open streams, so the line has to be pushed out first.
        s.file.flush();
    }
    std::abort();
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

Log::Capture::Capture() {
    State().captures.push_back(this);
}
Log::Capture::~Capture() {
    auto& c = State().captures;
    // Removal is by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool Log::Capture::Contains(std::string_view fragment, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}
bool Log::Capture::Contains(std::string_view fragment) const {
    return CountContaining(fragment) > 0;
}
size_t Log::Capture::Count(LogLevel level) const {
    return std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; });
}
size_t Log::Capture::CountContaining(std::string_view fragment) const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}
