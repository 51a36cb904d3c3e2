/*
 * Joins each message to its level's prefix and passes it to the engine's log; debug shares the
 * info log, where the prefix tells them apart.
 */
#include "clientlib/http/Logger.h"

#include <string>

#include "engine/core/Log.h"

namespace Zorvan {

void Logger::error(std::string_view message) {
    Log::Error(PREFIX_ERROR + std::string(message));
}
void Logger::warning(std::string_view message) {
    Log::Warning(PREFIX_WARNING + std::string(message));
}
void Logger::info(std::string_view message) {
    Log::Info(PREFIX_INFO + std::string(message));
}
void Logger::debug(std::string_view message) {
    Log::Info(PREFIX_DEBUG + std::string(message));
}

}  // namespace Zorvan
