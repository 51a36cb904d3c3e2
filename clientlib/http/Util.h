// Util: the device's region and the store opener.
#pragma once

#include <string>

namespace Zorvan {

class Util {
  public:
    // The locale's region upper-cased when it is exactly two ASCII letters, else "ZZ".
    static std::string getRegion();
    static std::string regionOf(const std::string& localeRegion);
    // Asks the platform to open a store page; false when it cannot.
    static bool goMarket(const std::string& marketUrl);
    // Whether a store page can be opened here at all (not on the desktop, which has no store).
    static bool canOpenMarket();
};

}  // namespace Zorvan
