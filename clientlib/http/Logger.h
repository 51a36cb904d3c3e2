// Logger: the in-house library's log lines, each with its level's prefix. Errors go to the error log,
// warnings to the warning log, info and debug to the plain log; every level is always written.
#pragma once

#include <string_view>

namespace Zorvan {

class Logger {
  public:
    static constexpr const char* PREFIX_INFO = "[ZORVAN] I : ";
    static constexpr const char* PREFIX_ERROR = "[ZORVAN] E : ";
    static constexpr const char* PREFIX_WARNING = "[ZORVAN] W : ";
    static constexpr const char* PREFIX_DEBUG = "[ZORVAN] D : ";

    static void error(std::string_view message);
    static void warning(std::string_view message);
    static void info(std::string_view message);
    static void debug(std::string_view message);
};

}  // namespace Zorvan
