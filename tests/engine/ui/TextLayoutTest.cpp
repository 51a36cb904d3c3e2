/*
 * Checks how text is split into lines and runs, using a made-up letter width so that the expected
 * positions are plain arithmetic and no font is needed. The tests give spans, a measuring function
 * and a width limit to TextLayout::Build, then compare its lines as joined strings. The second
 * test also reads single runs, since joining hides where one span ends and the next begins.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {
// Every letter 10 wide, whatever it is (UTF-8 letters count once).
float Measure(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter adds 10,
    // not 20.
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n * 10.f;
}

std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (const LaidLine& line : l.lines) {
        std::string s;
        for (const LaidRun& r : line.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

std::vector<TextSpan> One(const char* t) {
    return {{t, false, {}}};
}
}  // namespace

TEST(TextLayoutTest, BreaksAtSpacesBeforeTheWordThatOverflows) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> want;
    };
    // A width of 0 means no limit. In the wrapping case "aaa  bbb" would need 80 of 70, while "bbb
    // ccc" needs exactly 70 and stays together.
    const Case cases[] = {
        {"fits", "COMING SOON !", 200, {"COMING SOON !"}},
        {"no limit", "a b c d e f g", 0, {"a b c d e f g"}},
        {"wraps, dropping the spaces at the break", "aaa  bbb ccc", 70, {"aaa", "bbb ccc"}},
        {"exactly full", "aaa bbb", 70, {"aaa bbb"}},
        {"new lines kept, leading spaces too", "a\n\n  b", 100, {"a", "", "  b"}},
        {"a long word is cut between letters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"UTF-8 letters stay whole", "\xc3\xa9\xc3\xa9\xc3\xa9", 20, {"\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
        {"empty", "", 100, {""}},
    };
    for (const Case& c : cases) {
        const TextLayout l = TextLayout::Build(One(c.text), Measure, c.width);
        EXPECT_EQ(Lines(l), c.want) << c.what;
    }
}

TEST(TextLayoutTest, RunsKeepTheirSpansAndPositions) {
    // "x5" is one word across two colours; it moves to the next line as a whole.
    const std::vector<TextSpan> spans{{"go x", false, {}}, {"5", true, Color::red()}, {" now", false, {}}};
    // "go x" takes 40 and would fit in 45, but "go x5" takes 50, so the break goes back to the
    // space before "x".
    const TextLayout l = TextLayout::Build(spans, Measure, 45);
    ASSERT_EQ(Lines(l), (std::vector<std::string>{"go", "x5", "now"}));
    const LaidLine& second = l.lines[1];
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_EQ(second.runs[0].span, 0);
    EXPECT_EQ(second.runs[1].span, 1);
    EXPECT_FLOAT_EQ(second.runs[1].x, 10);
    EXPECT_FLOAT_EQ(second.width, 20);
    // The block is as wide as its widest line, "now", not the last one measured above.
    EXPECT_FLOAT_EQ(l.width, 30);
}
