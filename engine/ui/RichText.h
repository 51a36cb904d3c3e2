// RichText: the colour tags of UI texts. "<color=red>BOSE</color>" or "<color=#FFD700>" (also #RRGGBBAA,
// quotes around the value allowed, tag name in any case) colour what they enclose; tags nest, the innermost
// wins. Colour names: aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey/gray, lightblue, lime,
// magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow.
//
// Broken markup is shown, never lost: a tag that does not parse (unknown colour, no closing '>', any other
// tag) and a "</color>" with nothing open stay in the text as written; a tag left open colours to the end.
// Pure functions; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace UI {

struct TextSpan {
    std::string text;
    bool hasColor = false;  // false: the text component's own colour
    Color color;
    bool operator==(const TextSpan&) const = default;
};

namespace RichText {
// The text cut into runs of one colour, in order; empty runs are left out.
std::vector<TextSpan> Parse(std::string_view text);
// A colour name or #RRGGBB / #RRGGBBAA; false when it is neither.
bool ParseColor(std::string_view value, Color* out);
}  // namespace RichText

}  // namespace UI
