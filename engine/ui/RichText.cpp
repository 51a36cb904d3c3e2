/*
 * Cuts a string with colour tags into spans in one pass from left to right. Parse keeps a stack of
 * open colours and the start of the text not yet emitted; an accepted tag first flushes that text
 * under the colour in force, then pushes or pops. Anything not accepted stays within the pending
 * text, which is how broken markup survives. ParseColor decides whether an opening tag counts.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace UI::RichText {

namespace {
struct Named {
    std::string_view name;
    uint32_t rgb;
};
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, so a char holding a non-ASCII byte
    // must go through unsigned char first.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends to the last span when it has the same colour state.
void Append(std::vector<TextSpan>& out, std::string_view text, const std::vector<Color>& stack) {
    if (text.empty()) return;
    const bool has = !stack.empty();
    const Color c = has ? stack.back() : Color{};
    // Empty red text between "a" and "b" is dropped above, so both join here into one uncoloured
    // span "ab".
    if (!out.empty() && out.back().hasColor == has && (!has || out.back().color == c)) {
        out.back().text.append(text);
        return;
    }
    out.push_back({std::string(text), has, c});
}
}  // namespace

bool ParseColor(std::string_view value, Color* out) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        // Eight digits fill the 32 bits of v exactly, so this length check also rules out
        // overflow. On failure *out is left untouched.
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint32_t v = 0;
        for (char ch : hex) {
            int d = HexDigit(ch);
            if (d < 0) return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        *out = hex.size() == 8 ? Color::Hex(v, true) : Color::Hex(v);
        return true;
    }
    for (const Named& n : kNames)
        if (EqualsNoCase(value, n.name)) {
            *out = Color::Hex(n.rgb);
            return true;
        }
    return false;
}

std::vector<TextSpan> Parse(std::string_view text) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::vector<TextSpan> out;
    std::vector<Color> stack;
    size_t literalStart = 0, i = 0;
    auto flush = [&](size_t end) { Append(out, text.substr(literalStart, end - literalStart), stack); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        if (StartsWithNoCase(rest, kClose) && !stack.empty()) {
            // Flush before the pop: the pending text belongs to the colour being closed.
            flush(i);
            stack.pop_back();
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (StartsWithNoCase(rest, kOpen)) {
            size_t end = rest.find('>');
            std::string_view value = end == std::string_view::npos
                                         ? std::string_view{}
                                         : rest.substr(kOpen.size(), end - kOpen.size());
            // At least two characters, so that a lone quote is not taken as both the opening and
            // the closing one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            Color c;
            if (end != std::string_view::npos && ParseColor(value, &c)) {
                flush(i);
                stack.push_back(c);
                // end counts from the '<', not from the start of text; for a tag naming red it is
                // 10, so i moves on by 11.
                i += end + 1;
                literalStart = i;
                continue;
            }
        }
        // Stepping over a single character lets a valid tag that begins inside a broken one still
        // be found.
        ++i;  // not a tag we know: the '<' is plain text
    }
    flush(text.size());
    return out;
}

}  // namespace UI::RichText
