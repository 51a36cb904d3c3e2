/*
 * Copies the game's settings into the static values the library reads, and can build such settings
 * from environment variables. The host alone is kept in ZorvanHttpConfig, where hasBackend looks
 * for it.
 */
#include "clientlib/http/Config.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "clientlib/http/Logger.h"
#include "clientlib/http/ZorvanHttpConfig.h"

namespace Zorvan {

bool Config::hasBackend() {
    return !Http::ZorvanHttpConfig::HOST.empty();
}

void Config::Apply(const Settings& settings) {
    std::string host = settings.host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    Http::ZorvanHttpConfig::HOST = host;
    GAME_ID = settings.gameId;
    APP_VERSION = settings.appVersion;
    ANDROID_BUNDLE_IDENTIFIER = settings.androidBundleIdentifier;
    DEVELOPER = settings.developer;
}

Settings Config::FromEnvironment() {
    Settings s;
    if (const char* host = std::getenv("PLANETKEEP_BACKEND")) s.host = host;
    // A variable that is set but empty counts as unset and logs no error.
    if (const char* id = std::getenv("PLANETKEEP_GAME_ID"); id && *id) {
        std::string_view text(id);
        int value = -1;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12abc" parses as 12 but stops at 'a', so gameId stays
        // -1.
        if (ec == std::errc() && end == text.data() + text.size())
            s.gameId = value;
        else
            Logger::error("PLANETKEEP_GAME_ID is not a whole number: " + std::string(text));
    }
    return s;
}

}  // namespace Zorvan
