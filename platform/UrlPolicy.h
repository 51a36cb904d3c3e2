// UrlPolicy: which addresses the device may hand to the system (IDevice::OpenURL). Only web pages and
// store pages: "http://", "https://" (with a host) and "market://"; the scheme in any case. Every
// character must be printable ASCII without spaces (anything else must come percent-encoded), and the
// address at most kMaxLength long. Characters a shell would act on (; | & $ ` ...) are allowed: the
// address is passed to the opener as one argument, never through a shell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class UrlPolicy {
  public:
    static constexpr size_t kMaxLength = 2048;

    // Whether `url` may be opened; when not, `reason` (if given) says why, without echoing the address.
    static bool IsAllowed(std::string_view url, std::string* reason = nullptr);
};
