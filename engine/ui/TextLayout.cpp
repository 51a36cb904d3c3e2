/*
 * Breaks spans into lines with a small state machine. Build feeds the spans in order to a Breaker,
 * which gathers the pending spaces and the pending word, and commits both to the current line only
 * when a space, a newline or the end of the text closes the word. Only then is the word's width
 * known, so that is where the choice between staying, wrapping and cutting is made.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

namespace UI {

namespace {
struct Segment {
    int span;
    std::string text;
    float width;
};

// Reads the length of a UTF-8 letter from the high bits of its first byte: 0xC3 >> 5 is 6, so two
// bytes. The bytes that follow are not checked.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;  // a stray continuation byte stands alone
}

class Breaker {
  public:
    Breaker(const TextLayout::Measure& measure, float maxWidth)
        : measure_(measure), maxWidth_(maxWidth > 0.f && std::isfinite(maxWidth) ? maxWidth : 0.f) {
        layout_.lines.emplace_back();
    }

    // The pending word survives the end of a span, so a word whose colour changes halfway still
    // wraps as one. A tab counts as one space.
    void Feed(int span, std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\r') {
                ++i;
            } else if (c == '\n') {
                FinishWord();
                NewLine(false);
                ++i;
            } else if (c == ' ' || c == '\t') {
                FinishWord();
                AddTo(spaces_, span, " ");
                ++i;
            } else {
                // The minimum keeps a sequence cut short at the end of the text from reading past
                // it.
                const size_t n = std::min(CodePointLength(static_cast<unsigned char>(c)), text.size() - i);
                AddTo(word_, span, text.substr(i, n));
                i += n;
            }
        }
    }

    TextLayout Finish() {
        // Closes the last word. Spaces still pending after it are not placed, so trailing spaces
        // add no width.
        FinishWord();
        for (const LaidLine& l : layout_.lines) layout_.width = std::max(layout_.width, l.width);
        return std::move(layout_);
    }

  private:
    static void AddTo(std::vector<Segment>& list, int span, std::string_view text) {
        if (!list.empty() && list.back().span == span)
            list.back().text.append(text);
        else
            list.push_back({span, std::string(text), 0.f});
    }

    float Width(std::vector<Segment>& list) {
        float w = 0;
        for (Segment& s : list) w += s.width = measure_(s.text);
        return w;
    }

    LaidLine& line() { return layout_.lines.back(); }

    void Place(const std::vector<Segment>& list) {
        for (const Segment& s : list) {
            LaidLine& l = line();
            // Neighbouring pieces of the same span join into one run, so a line in a single colour
            // is drawn as one string.
            if (!l.runs.empty() && l.runs.back().span == s.span) {
                l.runs.back().text += s.text;
                l.runs.back().width += s.width;
            } else {
                l.runs.push_back({s.span, s.text, l.width, s.width});
            }
            l.width += s.width;
        }
    }

    void NewLine(bool wrapped) {
        spaces_.clear();
        layout_.lines.emplace_back();
        wrappedStart_ = wrapped;
    }

    void FinishWord() {
        if (word_.empty()) return;
        const float spaceW = Width(spaces_), wordW = Width(word_);
        const bool empty = line().runs.empty();
        // With a limit of 100, a line at 60, a space of 5 and a word of 50 make 115, so the word
        // moves to a new line and the space is dropped. On an empty line there is nothing to gain
        // by wrapping, and leading spaces are kept as an indent.
        if (maxWidth_ > 0.f && !empty && line().width + spaceW + wordW > maxWidth_) {
            NewLine(true);
        } else if (!(empty && wrappedStart_)) {
            Place(spaces_);
        }
        spaces_.clear();
        if (maxWidth_ > 0.f && wordW > maxWidth_ - line().width)
            PlaceCut();
        else
            Place(word_);
        word_.clear();
    }

    // A word wider than the room left: letters go on while they fit, at least one letter a line.
    void PlaceCut() {
        // With a limit of 100 and letters 30 wide, three fit (90) and the fourth starts a new
        // line. The check for an empty line guarantees progress even when one letter is wider than
        // the limit.
        for (const Segment& s : word_) {
            size_t i = 0;
            while (i < s.text.size()) {
                const size_t n =
                    std::min(CodePointLength(static_cast<unsigned char>(s.text[i])), s.text.size() - i);
                const std::string letter = s.text.substr(i, n);
                const float w = measure_(letter);
                if (!line().runs.empty() && line().width + w > maxWidth_) NewLine(true);
                Place({{s.span, letter, w}});
                i += n;
            }
        }
    }

    const TextLayout::Measure& measure_;
    float maxWidth_;
    TextLayout layout_;
    std::vector<Segment> word_, spaces_;
    bool wrappedStart_ = false;
};
}  // namespace

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const Measure& measure, float maxWidth) {
    Breaker b(measure, maxWidth);
    for (size_t i = 0; i < spans.size(); ++i) b.Feed(static_cast<int>(i), spans[i].text);
    return b.Finish();
}

}  // namespace UI
