/*
 * Writes numbers to a text, either at once or through a single counting routine.
 */
#include "core/anim/NumberAnim_UI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void NumberAnim_UI::Awake() {
    if (!text) text = GetComponent<UI::Text>();
}

void NumberAnim_UI::SetStatePanel(int startNum, int endNum, float duration) {
    // Ends the old count first, or two routines would write to the same text in turn.
    StopRoutine(count_);
    count_ = StartRoutine(Count(startNum, endNum, duration));
}

void NumberAnim_UI::SetNumber(int number) {
    StopRoutine(count_);
    Write(number);
}

void NumberAnim_UI::Write(int number) {
    if (text) text->text = std::to_string(number);
}

Routine NumberAnim_UI::Count(int startNum, int endNum, float duration) {
    co_await NextFrame();
    int shown = 0;
    float t = 0.f;
    while (shown < endNum) {
        // A duration of 0 or less goes straight to the end. Otherwise, counting 0 to 10 at t =
        // 0.25 gives 2.5, shown as 2.
        t = duration > 0.f ? t + Time::deltaTime() / duration : 1.f;
        double value = startNum + static_cast<double>(endNum - startNum) * std::min(t, 1.f);
        shown = static_cast<int>(std::trunc(value));
        Write(shown);
        co_await WaitForEndOfFrame();
    }
    Write(endNum);
}
