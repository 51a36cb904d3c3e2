/*
 * Builds an icon by drawing one outline twice, at full radius in dark ink and slightly smaller in
 * the fill colour. The smaller one goes on a canvas of its own, so its texels can be told from the
 * border when they are copied over and lightened in the upper part. Letters come last, sized to
 * the shape. y grows upward.
 */
#include "content/art/IconArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace {
// The points run in order round the shape and scale with r about (c, c), so a smaller r gives the
// same outline shrunk towards the centre.
std::vector<Vector2> Outline(IconShape shape, float c, float r) {
    std::vector<Vector2> pts;
    auto around = [&](int n, float start, auto radiusAt) {
        for (int i = 0; i < n; ++i) {
            float a = start + 2.f * Mathf::PI * i / n;
            float rr = radiusAt(i);
            pts.push_back({c + std::cos(a) * rr, c + std::sin(a) * rr});
        }
    };
    switch (shape) {
        case IconShape::Square:
            pts = {{c - r * 0.85f, c - r * 0.85f},
                   {c + r * 0.85f, c - r * 0.85f},
                   {c + r * 0.85f, c + r * 0.85f},
                   {c - r * 0.85f, c + r * 0.85f}};
            break;
        case IconShape::Diamond:
            pts = {{c, c - r}, {c + r * 0.8f, c}, {c, c + r}, {c - r * 0.8f, c}};
            break;
        case IconShape::Star:
            // Ten points starting at the top, long and short by turns, make five spikes.
            around(10, Mathf::PI / 2.f, [&](int i) { return i % 2 ? r * 0.45f : r; });
            break;
        case IconShape::Hexagon:
            around(6, Mathf::PI / 2.f, [&](int) { return r; });
            break;
        case IconShape::Shield:
            pts = {{c - r * 0.8f, c + r * 0.8f},
                   {c + r * 0.8f, c + r * 0.8f},
                   {c + r * 0.8f, c},
                   {c, c - r},
                   {c - r * 0.8f, c}};
            break;
        case IconShape::Heart:
            for (int i = 0; i < 48; ++i) {
                float t = 2.f * Mathf::PI * i / 48.f, s = std::sin(t);
                float x = 16.f * s * s * s, y = 13.f * std::cos(t) - 5.f * std::cos(2 * t) -
                                                2.f * std::cos(3 * t) - std::cos(4 * t);
                // The curve spans -16 to 16 across and dips to -17 at the tip. Adding 2 centres it
                // in height and dividing by 17 fits it to r, so the tip lands 15/17 of r below c.
                pts.push_back({c + x / 17.f * r, c + (y + 2.f) / 17.f * r});
            }
            break;
        case IconShape::Circle:
            around(48, 0.f, [&](int) { return r; });
            break;
    }
    return pts;
}
}  // namespace

std::shared_ptr<Texture> IconArt::Icon(int size, IconShape shape, Color32 fill, std::string_view letters) {
    size = std::max(8, size);
    const float c = size * 0.5f, r = size * 0.47f;
    PixelCanvas canvas(size, size);
    const int outline = std::max(1, size / 24);
    canvas.FillPolygon(Outline(shape, c, r), Palette::Ink);
    PixelCanvas inner(size, size);
    inner.FillPolygon(Outline(shape, c, r - outline), fill);
    const Color32 light = Palette::Mix(fill, Palette::White, 0.3f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32 p = inner.Get(x, y);
            // Zero alpha means outside the fill, so the ink border stays.
            if (p.a == 0) continue;
            canvas.Set(x, y, y > c + r * 0.15f ? light : p);
        }
    if (!letters.empty()) {
        // Largest whole scale that fits: at size 96, text 11 wide at scale 1 gets 49 / 13 = 3. The
        // next line's cap of size / 12 keeps short text from growing too tall.
        int scale = std::max(1, static_cast<int>(r * 1.1f) / (PixelCanvas::TextWidth(letters, 1) + 2));
        scale = std::min(scale, std::max(1, size / 12));
        int w = PixelCanvas::TextWidth(letters, scale), h = 7 * scale;
        int x = static_cast<int>(c) - w / 2, y = static_cast<int>(c) - h / 2;
        canvas.Text(x + scale / 2 + 1, y - scale / 2 - 1, letters, scale, Palette::Ink);  // shadow
        canvas.Text(x, y, letters, scale, Palette::White);
    }
    return canvas.ToTexture("Icon" + std::string(letters));
}
