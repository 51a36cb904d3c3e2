// TextLayout: breaks coloured runs of text (RichText spans) into lines no wider than a limit. Lines break at
// '\n' and, when a width is given, at spaces before the word that would overflow (the spaces at that break
// are dropped); a word longer than a whole line is cut between letters. Widths come from `measure`, in the
// caller's units (pixels of the font size); text is UTF-8 and never cut inside a letter. Pure; any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace UI {

struct LaidRun {
    int span = 0;  // index into the spans laid out
    std::string text;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    float width = 0;
};

struct TextLayout {
    using Measure = std::function<float(std::string_view)>;

    std::vector<LaidLine> lines;  // at least one (empty) line
    float width = 0;              // of the widest line

    // maxWidth <= 0 or infinite: no wrapping.
    static TextLayout Build(const std::vector<TextSpan>& spans, const Measure& measure, float maxWidth);
};

}  // namespace UI
