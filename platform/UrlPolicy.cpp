/*
 * Checks an address in steps, from length and characters to scheme and target, and stops at the
 * first failure. The reason is written only on refusal, so a caller's string is unchanged when the
 * address passes.
 */
#include "platform/UrlPolicy.h"

#include <algorithm>
#include <array>

namespace {

bool Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

bool UrlPolicy::IsAllowed(std::string_view url, std::string* reason) {
    if (url.empty()) return Refuse(reason, "empty address");
    if (url.size() > kMaxLength) return Refuse(reason, "address too long");
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above the
    // limit.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        return Refuse(reason, "address holds spaces, control or non-ASCII characters");
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return Refuse(reason, "address without a scheme");
    const std::string scheme = LowerAscii(url.substr(0, colon));
    constexpr std::array<std::string_view, 3> kSchemes{"http", "https", "market"};
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
        return Refuse(reason, "scheme not allowed");
    std::string_view rest = url.substr(colon + 1);
    // Refusing a bare "//" also guarantees that rest[2] exists for the host check below.
    if (!rest.starts_with("//") || rest.size() == 2)
        return Refuse(reason, "address without '//' and a target");
    if (scheme != "market" && (rest[2] == '/' || rest[2] == '?' || rest[2] == '#'))
        return Refuse(reason, "address without a host");
    return true;
}
