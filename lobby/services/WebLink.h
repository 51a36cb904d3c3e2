// WebLink: how the game's own buttons (rate us, link buttons) open an address: only "https://" pages that
// the device's URL policy allows, handed to the system's opener by Platform::Device().OpenURL (the address
// as one argument, never through a shell). Anything else is refused and logged. Main thread only.
#pragma once

#include <string>
#include <string_view>

class WebLink {
  public:
    static bool IsAllowed(std::string_view url);
    // Whether the address was handed to the system.
    static bool Open(const std::string& url);
};
