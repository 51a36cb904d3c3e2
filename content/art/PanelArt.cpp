/*
 * Builds UI pieces from stacked rounded rectangles: each method raises its sizes to a minimum,
 * lays the outermost shape on a clear canvas, covers it with inset or shifted ones and returns the
 * texture. The layers overwrite instead of mixing, so the order of the calls decides what shows.
 */
#include "content/art/PanelArt.h"

#include <algorithm>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

std::shared_ptr<Texture> PanelArt::Panel(int width, int height, int radius, Color32 fill, Color32 border,
                                         int borderWidth) {
    width = std::max(2, width);
    height = std::max(2, height);
    // Capping the border at half the shorter side keeps the inset size from going negative, which
    // the radius clamp in FillRoundRect needs.
    borderWidth = std::clamp(borderWidth, 0, std::min(width, height) / 2);
    PixelCanvas canvas(width, height);
    canvas.FillRoundRect(0, 0, width, height, radius, border);
    canvas.FillRoundRect(borderWidth, borderWidth, width - 2 * borderWidth, height - 2 * borderWidth,
                         std::max(0, radius - borderWidth), fill);
    return canvas.ToTexture("Panel");
}

std::shared_ptr<Texture> PanelArt::Button(int width, int height, Color32 fill, std::string_view label) {
    width = std::max(8, width);
    height = std::max(8, height);
    const int radius = height / 4, shade = std::max(2, height / 8);
    PixelCanvas canvas(width, height);
    canvas.FillRoundRect(0, 0, width, height, radius, Palette::Mix(fill, Palette::Ink, 0.4f));
    // With y up, starting `shade` rows higher leaves the dark layer showing along the bottom: a
    // height of 40 gives 5 dark rows.
    canvas.FillRoundRect(0, shade, width, height - shade, radius, fill);
    canvas.FillRoundRect(shade, height / 2, width - 2 * shade, height / 2 - shade, radius / 2,
                         Palette::Mix(fill, Palette::White, 0.25f));
    if (!label.empty()) {
        // The largest whole scale that fits both ways, but at least 1: at height 40 the rows allow
        // 35 / 12 = 2. A label still too wide is clipped at the sides.
        int scale = std::max(
            1, std::min((height - shade) / 12, (width - 8) / std::max(1, PixelCanvas::TextWidth(label, 1))));
        int x = (width - PixelCanvas::TextWidth(label, scale)) / 2;
        int y = shade + (height - shade - 7 * scale) / 2;
        canvas.Text(x, y, label, scale, Palette::White);
    }
    return canvas.ToTexture("Button" + std::string(label));
}

std::shared_ptr<Texture> PanelArt::Bar(int width, int height, Color32 fill) {
    width = std::max(2, width);
    height = std::max(2, height);
    PixelCanvas canvas(width, height);
    canvas.FillRoundRect(0, 0, width, height, height / 2, fill);
    canvas.FillRoundRect(1, height / 2, width - 2, std::max(1, height / 3), height / 4,
                         Palette::Mix(fill, Palette::White, 0.35f));
    return canvas.ToTexture("Bar");
}
