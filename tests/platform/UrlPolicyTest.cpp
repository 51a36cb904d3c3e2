/*
 * Checks which addresses may be opened, using one table of allowed and refused ones. Web and
 * market addresses pass, whatever the case of the scheme, while other schemes, missing hosts,
 * white space, control characters and bytes outside ASCII are refused.
 */
#include "platform/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlPolicyTest, OnlyWebAndStorePagesPass) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The address with a zero byte is given its length, 20 + 1 + 1 = 22, because a plain literal
    // would end at that byte and pass. The last one is 20 characters over kMaxLength.
    const Case cases[] = {
        {"https://example.com/privacy?lang=en#top", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.example.game", true},
        {"https://example.com/a;b|c&d$e`f`(g)<h>'i'\"j\"", true},  // one argument: nothing interprets these
        {"https://example.com/%20space", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com", false},
        {"intent://example#Intent;end", false},
        {"https:/example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https:example.com", false},
        {"example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://ex\xc3\xa4mple.com", false},
        {"", false},
        {"https://example.com/" + std::string(UrlPolicy::kMaxLength, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string reason;
        EXPECT_EQ(UrlPolicy::IsAllowed(c.url, &reason), c.allowed) << reason;
        // A reason is given exactly when the address is refused, so a caller can log it without
        // checking further.
        EXPECT_EQ(reason.empty(), c.allowed);
    }
}

}  // namespace
