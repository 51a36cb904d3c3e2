/*
 * Counts a text up or down to a number, using the text itself as the tween's current value.
 */
#include "core/anim/TweenNumberText.h"

#include <charconv>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

int TextNumber(const UI::Text* text) {
    if (!text) return 0;
    const std::string& s = text->text;
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must parse: "420" gives 420, while "42a", an empty text or an overflowing
    // number gives 0.
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

Tween* TweenNumberText(UI::Text* text, int endValue, float duration) {
    return Tween::To<int>(
        text, [text] { return TextNumber(text); }, [text](int v) { text->text = std::to_string(v); },
        endValue, duration);
}
