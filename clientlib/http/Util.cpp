/*
 * Reduces the device's country code to two capital letters and hands store requests to the
 * platform layer, keeping no state of its own.
 */
#include "clientlib/http/Util.h"

#include "platform/Platform.h"

namespace Zorvan {

std::string Util::regionOf(const std::string& localeRegion) {
    if (localeRegion.size() != 2) return "ZZ";
    std::string out;
    for (char c : localeRegion) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Tested after the upper-casing, so "kr" gives "KR", while "k1" discards the "K" already
        // built and gives "ZZ".
        if (c < 'A' || c > 'Z') return "ZZ";
        out += c;
    }
    return out;
}

std::string Util::getRegion() {
    return regionOf(Platform::Device().CountryCode());
}

bool Util::goMarket(const std::string& marketUrl) {
    return Platform::Device().OpenURL(marketUrl);
}

bool Util::canOpenMarket() {
    return Platform::Android().HasCurrentActivity();
}

}  // namespace Zorvan
