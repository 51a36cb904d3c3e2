// Config: the library's build values. What differs between builds (the back end's address, this game's id
// there, the app's version and store identifier) is a setting the game hands over once at start
// (Config::Apply); until then, and with an empty host, the library sends nothing.
#pragma once

#include <string>

namespace Zorvan {

struct Settings {
    std::string host;                     // scheme and host of the back end, no trailing slash; "" = none
    int gameId = -1;                      // this game's id at the back end; -1 = not set
    std::string appVersion;               // compared with the back end's force-update version
    std::string androidBundleIdentifier;  // the app's store identifier
    bool developer = false;               // developer switch: allows the wiping Deleter
};

class Config {
  public:
    static inline int GAME_ID = -1;
    static constexpr const char* VERSION = "v3.1.0";
    static constexpr int VALUE_TARGET_FRAME_RATE = 60;
    static constexpr int VALUE_DEFAULT_INTERSTITIAL_INTERVAL_SEC = 111;
    static inline std::string APP_VERSION;
    static inline std::string ANDROID_BUNDLE_IDENTIFIER;
    static inline bool DEVELOPER = false;

    static bool didCrossPromotionIDSet() { return GAME_ID != -1; }
    // Whether a back end is configured at all.
    static bool hasBackend();
    // Takes the settings over (the host into ZorvanHttpConfig::HOST, a trailing slash dropped).
    static void Apply(const Settings& settings);
    // PLANETKEEP_BACKEND (host) and PLANETKEEP_GAME_ID from the environment; unset or unreadable
    // values stay unset.
    static Settings FromEnvironment();
};

class Constants {
  public:
    static constexpr int VALUE_INT_NULL = -2147483647 - 1;
};

}  // namespace Zorvan
