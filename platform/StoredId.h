// StoredId: an identifier made once per install and kept in the plain settings store (saved at once),
// for the device's unique identifier and the advertising id. A stored value of the wrong form (damaged,
// edited) is replaced by a new one, with a log line.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

class StoredId {
  public:
    enum class Kind {
        Uuid,  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
        Hex32  // 32 lower-case hexadecimal digits
    };
    static std::string Get(std::string_view key, Kind kind);
    static bool WellFormed(std::string_view id, Kind kind);
};
