// NumberAnim_UI: a counter on a text, used by the result and fail panels. SetStatePanel(start, end,
// duration) replaces the running count: one frame later the text runs from `start` towards `end` over
// `duration` seconds of scaled time (frozen while paused), truncated to whole numbers, and ends exactly on
// `end`. It only counts upwards: with end <= 0 it writes `end` after one frame; with start >= end it shows
// about `start` for one frame, then `end`. SetNumber stops the count and writes a number at once.
// The count is a routine of this component's object and stops with it. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Text;
}

class NumberAnim_UI : public Component {
  public:
    Ref<UI::Text> text;

    void Awake() override;
    void SetStatePanel(int startNum, int endNum, float duration);
    void SetNumber(int number);

  private:
    Routine Count(int startNum, int endNum, float duration);
    void Write(int number);
    RoutineHandle count_;
};
