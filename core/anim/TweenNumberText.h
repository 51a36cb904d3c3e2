// TweenNumberText: the number-count tween. It rolls a text that shows a whole number from the number it
// shows when the tween starts (0 when it shows none) to `endValue` over `duration` seconds, writing the
// current value in decimal at every update, with the tweening library's default ease, in scaled time. Its
// target is the text: it dies with it. Two on one text overlap; the later one ends last.
#pragma once

class Tween;
namespace UI {
class Text;
}

Tween* TweenNumberText(UI::Text* text, int endValue, float duration);

// The whole number a text shows ("420"), or 0 when it shows something else.
int TextNumber(const UI::Text* text);
