// RandomId: identifiers that must differ between installs (the device id, the advertising id). They come
// from the operating system's entropy, never from the game's seeded Random stream, which replays the same
// numbers on every machine.
#pragma once

#include <cstddef>
#include <string>

class RandomId {
  public:
    // A version-4 UUID in lower case, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string Uuid();
    // `bytes` random bytes as lower-case hexadecimal.
    static std::string Hex(size_t bytes);
};
