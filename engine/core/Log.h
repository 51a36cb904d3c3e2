// The game's log. Where a line goes depends on who it is for:
// - Info: the developer's trace (scene loads, the desktop stand-ins' chatter): only the `--log FILE`.
// - Warning, Error: stderr and the file.
// - Out: the few lines a player reads (the startup line, the headless demo's outcome): stdout and the file.
// Tests capture every line with Log::Capture. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
    // A line for the player; captured as Info.
    static void Out(std::string_view text);
    // A programming error the game cannot go on from: the line goes out (to stderr even when quiet, and to
    // the file), then the process aborts.
    [[noreturn]] static void Fatal(std::string_view text);

    // Also append every line to this file (empty path stops it). Returns false when it cannot be opened.
    static bool SetFile(const std::string& path);
    // Silences the terminal, stdout and stderr (lines still reach captures and the file).
    static void SetQuiet(bool quiet);

    // Collects every line written while it lives; captures nest.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogLine>& lines() const { return lines_; }
        bool Contains(std::string_view fragment, LogLevel level) const;
        bool Contains(std::string_view fragment) const;
        size_t Count(LogLevel level) const;
        size_t CountContaining(std::string_view fragment) const;
        void Clear() { lines_.clear(); }

      private:
        friend class Log;
        std::vector<LogLine> lines_;
    };

  private:
    enum class Terminal { None, Stdout, Stderr };
    static void Emit(Terminal terminal, LogLevel level, std::string_view text);
};
