/*
 * Composes a round settings button in three layers: a dark disc, a slightly smaller plate disc
 * that leaves the dark one as an outline, and a white glyph on top. Icon sets the size and the
 * layers, and Draw builds the glyph from lines and filled shapes placed as fractions of that size.
 */
#include "content/art/SettingIcons.h"

#include <algorithm>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace {
// Glyphs in a unit square (0..1, y up), scaled to the icon.
void Draw(PixelCanvas& canvas, SettingGlyph glyph, float s, Color32 c) {
    auto p = [s](float x, float y) { return Vector2{x * s, y * s}; };
    const float w = std::max(1.f, s * 0.07f);
    switch (glyph) {
        case SettingGlyph::Music:
            // The stem at 0.49 runs just inside the head's right edge at 0.50, so the two join
            // without a gap.
            canvas.FillCircle(0.40f * s, 0.32f * s, 0.10f * s, c);
            canvas.Line(p(0.49f, 0.32f), p(0.49f, 0.74f), w, c);
            canvas.Line(p(0.49f, 0.74f), p(0.66f, 0.62f), w, c);
            break;
        case SettingGlyph::Effects:
            // A narrow block at the left flares into a cone at the right; the points must follow
            // the outline in order. The two bars beside it grow from 0.20 to 0.34 high.
            canvas.FillPolygon({p(0.26f, 0.42f), p(0.36f, 0.42f), p(0.50f, 0.30f), p(0.50f, 0.70f),
                                p(0.36f, 0.58f), p(0.26f, 0.58f)},
                               c);
            canvas.Line(p(0.60f, 0.40f), p(0.60f, 0.60f), w, c);
            canvas.Line(p(0.70f, 0.33f), p(0.70f, 0.67f), w, c);
            break;
        case SettingGlyph::Vibration:
            // The rectangle calls take whole pixels, so the fractions are cut down: at size 48 the
            // body is 9 by 23 at (19, 12).
            canvas.FillRoundRect(static_cast<int>(0.40f * s), static_cast<int>(0.26f * s),
                                 static_cast<int>(0.20f * s), static_cast<int>(0.48f * s),
                                 std::max(1, static_cast<int>(0.04f * s)), c);
            canvas.Line(p(0.30f, 0.38f), p(0.30f, 0.62f), w, c);
            canvas.Line(p(0.70f, 0.38f), p(0.70f, 0.62f), w, c);
            break;
        case SettingGlyph::Credits:
            // The dot's lower edge at 0.63 stays clear of the stem, which ends at 0.58.
            canvas.FillCircle(0.50f * s, 0.70f * s, 0.07f * s, c);
            canvas.FillRect(static_cast<int>(0.45f * s), static_cast<int>(0.26f * s),
                            static_cast<int>(0.10f * s), static_cast<int>(0.32f * s), c);
            break;
    }
}
}  // namespace

std::shared_ptr<Texture> SettingIcons::Icon(int size, SettingGlyph glyph, Color32 plate) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), c = s * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.FillCircle(c, c, s * 0.47f, Palette::Ink);
    // The outline is a twenty-fourth of the size but at least one pixel, so it is still there on
    // the smallest icon: 2 pixels at size 48, 1 at 16.
    canvas.FillCircle(c, c, s * 0.47f - std::max(1.f, s / 24.f), plate);
    Draw(canvas, glyph, s, Palette::White);
    return canvas.ToTexture("SettingIcon" + std::to_string(static_cast<int>(glyph)));
}
