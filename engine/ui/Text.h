// UI::Text: a label in its RectTransform's rectangle (DejaVu Sans, see Font.h; layout rules in TextBlock.h).
// fontSize is in canvas units; the letters are rasterized at their size on screen. With supportRichText,
// "<color=...>" tags colour parts of the text (RichText.h); `color` colours the rest.
// preferredWidth is the width of the widest line unwrapped; preferredHeight, the rendered height, is the
// height of all lines wrapped to the current width; both in canvas units, and valid at any time (they lay
// the text out when it changed). A Text is a raycast target by default, so a press on a button's label
// goes to the button.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace UI {

class Text : public Graphic {
  public:
    Text() { color = Color(50 / 255.f, 50 / 255.f, 50 / 255.f, 1.f); }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool supportRichText = true;
    float lineSpacing = 1.f;

    float preferredWidth() const;
    float preferredHeight() const;
    // The laid-out text (lines, runs), for tests and tools.
    const TextBlock& block() const;

    void Draw(GraphicDrawContext& ctx) const override;

  private:
    TextBlock& Refresh() const;
    mutable TextBlock block_;
};

}  // namespace UI
