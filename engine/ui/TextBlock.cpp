/*
 * Turns a string, a style and a box into at most two textures and the rectangle they are drawn in.
 * Update must come first: it caches its inputs, parses spans, lays out lines in pixels and sizes
 * the texture. Quads then rasterizes lazily and pairs the textures with a placement computed from
 * the current box. Layout works in pixels, and only the preferred sizes and the placement divide
 * by ppu_ to return to local units.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {
// Column and Row rely on TextAnchor listing its values row by row, three to a row. MiddleRight is
// 5, so 5 % 3 = 2 (right) and 5 / 3 = 1 (middle); reordering the enum would break both.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}
}  // namespace

void TextBlock::Update(std::string_view text, const TextStyle& style, Rect box, float pixelsPerUnit) {
    // Stored before the early return, so a box that only moved gets a new placement while layout
    // and textures are kept.
    box_ = box;
    const Vector2 size = box.size();
    if (laidOut_ && text == text_ && style == style_ && size == boxSize_ && pixelsPerUnit == ppu_) return;
    text_ = std::string(text);
    style_ = style;
    boxSize_ = size;
    ppu_ = pixelsPerUnit;
    laidOut_ = true;
    rasterized_ = false;
    // Negative means not measured yet; preferredWidth fills it in on demand.
    unwrappedWidth_ = -1.f;

    spans_ = style.richText ? RichText::Parse(text) : std::vector<TextSpan>{{std::string(text), false, {}}};
    pixelSize_ = std::max(0, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    // Text that rounds to zero pixels has no lines and no texture. The sizes are reset so that
    // nothing from the previous layout shows through.
    if (pixelSize_ <= 0) {
        layout_ = {};
        visibleLines_ = texWidth_ = texHeight_ = 0;
        lineHeight_ = 0.f;
        return;
    }
    metrics_ = Font::GetMetrics(pixelSize_, style.fontStyle);
    lineHeight_ = metrics_.lineSkip * style.lineSpacing;
    const int px = pixelSize_;
    const FontStyle fs = style.fontStyle;
    const float maxWidth =
        style.horizontalOverflow == HorizontalWrapMode::Wrap ? size.x * pixelsPerUnit : 0.f;
    // A box of no width would put every letter on its own line; such a box means "no limit".
    layout_ = TextLayout::Build(
        spans_, [px, fs](std::string_view s) { return Font::Measure(s, px, fs); },
        maxWidth > 0.f ? maxWidth : 0.f);

    const int total = static_cast<int>(layout_.lines.size());
    visibleLines_ = total;
    if (style.verticalOverflow == VerticalWrapMode::Truncate) {
        // The half pixel absorbs rounding in the box height. With 14 pixel text, a line height of
        // 16 and a box 30 pixels high, room is 30.5: the second line needs 16 + 14 = 30 and shows,
        // the third needs 46 and is dropped.
        const float room = size.y * pixelsPerUnit + 0.5f;
        visibleLines_ = 0;
        while (visibleLines_ < total && visibleLines_ * lineHeight_ + static_cast<float>(px) <= room)
            ++visibleLines_;
    }
    float widest = 0.f;
    for (int i = 0; i < visibleLines_; ++i) widest = std::max(widest, layout_.lines[i].width);
    texWidth_ = visibleLines_ > 0 ? std::max(1, static_cast<int>(std::ceil(widest))) : 0;
    // Line spacing counts only between lines; the last one adds the full font height, so its
    // descenders have room.
    texHeight_ =
        visibleLines_ > 0
            ? std::max(1, static_cast<int>(std::ceil((visibleLines_ - 1) * lineHeight_ + metrics_.height)))
            : 0;
}

float TextBlock::preferredWidth() {
    if (pixelSize_ <= 0 || ppu_ <= 0.f) return 0.f;
    if (unwrappedWidth_ < 0.f) {
        const int px = pixelSize_;
        const FontStyle fs = style_.fontStyle;
        // With Overflow the layout was already built without a limit, so its width is reused; a
        // wrapped text needs a second, unlimited layout.
        unwrappedWidth_ =
            style_.horizontalOverflow == HorizontalWrapMode::Overflow
                ? layout_.width
                : TextLayout::Build(
                      spans_, [px, fs](std::string_view s) { return Font::Measure(s, px, fs); }, 0.f)
                      .width;
    }
    return unwrappedWidth_ / ppu_;
}

float TextBlock::preferredHeight() const {
    if (pixelSize_ <= 0 || ppu_ <= 0.f) return 0.f;
    const int n = static_cast<int>(layout_.lines.size());
    return ((n - 1) * lineHeight_ + static_cast<float>(metrics_.height)) / ppu_;
}

void TextBlock::Rasterize() {
    // Set before any early return, so a text without visible pixels is not rasterized again on
    // each draw.
    rasterized_ = true;
    plain_.reset();
    tagged_.reset();
    if (texWidth_ <= 0) return;
    const size_t count = static_cast<size_t>(texWidth_) * texHeight_;
    std::vector<Color32> plain(count), tagged(count);
    bool anyPlain = false, anyTagged = false;
    const int column = Column(style_.alignment);
    for (int i = 0; i < visibleLines_; ++i) {
        const LaidLine& line = layout_.lines[i];
        // Slack is what the line leaves free in the widest visible line: with a texture 100 wide
        // and a line of 60, a centred line starts at 20 and a right-aligned one at 40.
        const float slack = texWidth_ - line.width;
        const int lineX = static_cast<int>(std::lround(column == 0 ? 0.f : column == 1 ? slack / 2 : slack));
        const int top = static_cast<int>(std::lround(i * lineHeight_));
        for (const LaidRun& run : line.runs) {
            const Font::Coverage cov = Font::Rasterize(run.text, pixelSize_, style_.fontStyle);
            const TextSpan& span = spans_[run.span];
            const Color32 tag = span.hasColor ? Color32(span.color) : Color32{255, 255, 255, 255};
            std::vector<Color32>& dst = span.hasColor ? tagged : plain;
            const int x0 = lineX + static_cast<int>(std::lround(run.x));
            for (int cy = 0; cy < cov.height; ++cy) {
                // Layout counts rows from the top but the texture's row 0 is at the bottom, so in
                // a texture 20 high the first row of the first line lands in row 19.
                const int ty = texHeight_ - 1 - (top + cy);
                if (ty < 0 || ty >= texHeight_) continue;
                for (int cx = 0; cx < cov.width; ++cx) {
                    const int tx = x0 + cx;
                    const uint8_t a = cov.alpha[cx + static_cast<size_t>(cy) * cov.width];
                    if (a == 0 || tx < 0 || tx >= texWidth_) continue;
                    Color32& d = dst[tx + static_cast<size_t>(ty) * texWidth_];
                    // Adding 127 rounds to the nearest value: 129 * 128 / 255 is 64.75 and gives
                    // 65, where plain division would give 64.
                    const auto alpha = static_cast<uint8_t>((a * tag.a + 127) / 255);
                    if (alpha <= d.a) continue;  // neighbouring glyphs overlap: keep the stronger
                    d = {tag.r, tag.g, tag.b, alpha};
                    (span.hasColor ? anyTagged : anyPlain) = true;
                }
            }
        }
    }
    auto make = [&](std::vector<Color32>& px) {
        auto t = Texture::Create(texWidth_, texHeight_);
        t->SetPixels(px);
        t->Apply();
        return t;
    };
    // A texture exists only if some texel was written, which is how Quads knows which pieces to
    // return.
    if (anyPlain) plain_ = make(plain);
    if (anyTagged) tagged_ = make(tagged);
}

Rect TextBlock::placement() const {
    if (texWidth_ <= 0 || ppu_ <= 0.f) return {box_.x, box_.y, 0.f, 0.f};
    const float w = texWidth_ / ppu_, h = texHeight_ / ppu_;
    const int column = Column(style_.alignment), row = Row(style_.alignment);
    const float x = column == 0 ? box_.x : column == 1 ? box_.x + (box_.width - w) / 2 : box_.xMax() - w;
    // Local y grows upward, so an upper row hangs the block from yMax and a lower row rests it on
    // y.
    const float y = row == 0 ? box_.yMax() - h : row == 1 ? box_.y + (box_.height - h) / 2 : box_.y;
    return {x, y, w, h};
}

std::vector<TextBlock::Quad> TextBlock::Quads() {
    if (!rasterized_) Rasterize();
    std::vector<Quad> out;
    if (texWidth_ <= 0 || ppu_ <= 0.f) return out;
    const Rect at = placement();
    // Quads carry raw pointers to textures this block owns. They must not be kept past a later
    // Rasterize, which releases them.
    if (plain_) out.push_back({at, plain_.get(), true});
    if (tagged_) out.push_back({at, tagged_.get(), false});
    return out;
}

}  // namespace UI
