/*
 * Filters web addresses by scheme and by the platform's URL policy, and passes on to the system
 * only those that satisfy both.
 */
#include "lobby/services/WebLink.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/UrlPolicy.h"

namespace {
bool HttpsScheme(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // Keeps url[i] below in range; an empty or shorter address ends here.
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}
}  // namespace

bool WebLink::IsAllowed(std::string_view url) {
    return HttpsScheme(url) && UrlPolicy::IsAllowed(url);
}

bool WebLink::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("WebLink: only https pages are opened; the address is refused");
        return false;
    }
    return Platform::Device().OpenURL(url);
}
