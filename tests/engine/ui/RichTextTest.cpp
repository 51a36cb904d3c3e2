/*
 * Checks how text with colour tags is split into runs, and how colour names and hex codes are
 * read. Parse returns spans in text order, each with a flag that tells whether it carries a colour
 * of its own. Markup that isn't a valid colour tag has to survive as visible text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using UI::TextSpan;

namespace {
const Color kRed = Color::Hex(0xff0000), kYellow = Color::Hex(0xffff00), kGold = Color::Hex(0xffd700);

TextSpan Plain(const char* t) {
    return {t, false, {}};
}
TextSpan Coloured(const char* t, Color c) {
    return {t, true, c};
}
}  // namespace

TEST(RichTextTest, ParsesWellFormedNestedAndBrokenTags) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<TextSpan> want;
    };
    // Rejected markup joins the text around it: "a</color>b" is one span, not three. An opening
    // tag with an unknown colour opens nothing, so the closing tag after it counts as stray and
    // stays too. Tag names match in any case, and quotes around the value are optional.
    const Case cases[] = {
        {"plain", "Stage 3", {Plain("Stage 3")}},
        {"the boss label", "Mars : <color=red>BOSE</color>", {Plain("Mars : "), Coloured("BOSE", kRed)}},
        {"hex and quotes",
         "<color=\"#FFD700\">x</color> <COLOR=#ff000080>y</Color>",
         {Coloured("x", kGold), Plain(" "), Coloured("y", Color::Hex(0xff000080, true))}},
        {"nested: innermost wins, outer resumes",
         "<color=yellow>a<color=red>b</color>c</color>d",
         {Coloured("a", kYellow), Coloured("b", kRed), Coloured("c", kYellow), Plain("d")}},
        {"left open: colours to the end", "a<color=red>b", {Plain("a"), Coloured("b", kRed)}},
        {"stray close stays as text", "a</color>b", {Plain("a</color>b")}},
        {"unknown colour stays as text", "<color=blurple>a</color>", {Plain("<color=blurple>a</color>")}},
        {"unclosed tag stays as text", "x <color=red", {Plain("x <color=red")}},
        {"bad hex stays as text", "<color=#12345>a", {Plain("<color=#12345>a")}},
        {"other tags stay as text", "<b>bold</b> <3", {Plain("<b>bold</b> <3")}},
        {"empty runs are left out", "<color=red></color>ok", {Plain("ok")}},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::RichText::Parse(c.text), c.want) << c.what;
}

TEST(RichTextTest, NamesAndHexColours) {
    Color c;
    EXPECT_TRUE(UI::RichText::ParseColor("orange", &c));
    EXPECT_EQ(c, Color::Hex(0xffa500));
    EXPECT_TRUE(UI::RichText::ParseColor("Grey", &c));
    EXPECT_EQ(c, Color::Hex(0x808080));
    EXPECT_TRUE(UI::RichText::ParseColor("#00ff0080", &c));
    // Eight digits carry alpha in the last two, here 80.
    EXPECT_EQ(c, Color::Hex(0x00ff0080, true));
    // The length is right, but g is no hex digit.
    EXPECT_FALSE(UI::RichText::ParseColor("#00ff0g", &c));
    EXPECT_FALSE(UI::RichText::ParseColor("", &c));
}
