// TextBlock: one laid-out, rasterized piece of text, shared by UI::Text (canvas), UI::WorldText (world) and
// the developer label. It keeps its layout and textures until the text, the style, the box size or the
// raster density change, so an unchanged text costs nothing a frame and a colour change never re-rasterizes.
//
// Units: the box and every placement are in the owner's local units; pixelsPerUnit is how many texture
// pixels one local unit gets (the canvas scale, or the camera's pixels per world unit), so text is drawn
// at the pixel size it appears on screen. fontSize is in local units.
// Alignment places each line within the block and the block within the box. Wrap breaks lines at the box
// width; Truncate drops the lines whose letters do not fit the box height (a line shows when its font size
// fits); Overflow draws past the box.
// Colour: text outside colour tags is drawn in the owner's colour; tagged text in the tag's colour, faded
// only by the alpha the owner is drawn with (CanvasGroups).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextStyle {
    float fontSize = 14.f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    float lineSpacing = 1.f;
    bool operator==(const TextStyle&) const = default;
};

class TextBlock {
  public:
    struct Quad {
        Rect local;  // where the texture goes, owner's local units
        const Texture* texture = nullptr;
        bool ownColor = true;  // tint with the owner's colour; false: the texels carry the tags' colours
    };

    // Lays the text out again when anything but the box position changed.
    void Update(std::string_view text, const TextStyle& style, Rect box, float pixelsPerUnit);

    // Local units: the widest line without wrapping, and the height of every line wrapped to the box width.
    float preferredWidth();
    float preferredHeight() const;
    int lineCount() const { return static_cast<int>(layout_.lines.size()); }
    int visibleLineCount() const { return visibleLines_; }
    const TextLayout& layout() const { return layout_; }
    const std::vector<TextSpan>& spans() const { return spans_; }
    int pixelSize() const { return pixelSize_; }

    // The drawn block's rectangle in local units (empty when nothing shows).
    Rect placement() const;
    // The pieces to draw (rasterizing first when needed); empty when there is nothing to show.
    std::vector<Quad> Quads();

  private:
    void Rasterize();

    std::string text_;
    TextStyle style_;
    Vector2 boxSize_{-1.f, -1.f};
    Rect box_;
    float ppu_ = 0.f;
    bool laidOut_ = false;

    std::vector<TextSpan> spans_;
    TextLayout layout_;
    int pixelSize_ = 0;
    Font::Metrics metrics_;
    float lineHeight_ = 0.f;  // pixels, with the line spacing
    int visibleLines_ = 0;
    float unwrappedWidth_ = -1.f;  // pixels; measured on demand

    bool rasterized_ = false;
    int texWidth_ = 0, texHeight_ = 0;
    std::shared_ptr<Texture> plain_, tagged_;
};

}  // namespace UI
