/*
 * Rasterises simple shapes, polygons and pixel text into one image, which ToTexture turns into a
 * named texture. Circles go through FillRing, lines through FillPolygon, text through FillRect and
 * rounded rectangles through ForEach, and all of these end in Set, which replaces the pixel. Only
 * BlendCircle goes through Blend, so only there does what was drawn before show through.
 */
#include "content/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include "content/art/PixelFont.h"
#include "engine/render/Texture.h"

PixelCanvas::PixelCanvas(int width, int height, Color32 fill) : image_(width, height, fill) {}

// Colours are stored without alpha multiplied in, so the weighted sum is divided by the resulting
// alpha. Red 200 at alpha 128 over opaque red 100 gives 150; over a clear pixel it stays 200 and
// only the alpha is 128.
void PixelCanvas::Blend(int x, int y, Color32 c) {
    if (c.a == 0) return;
    Color32 d = Get(x, y);
    const float a = c.a / 255.f, keep = 1.f - a;
    const float outA = a + d.a / 255.f * keep;
    if (outA <= 0.f) return;
    auto ch = [&](uint8_t s, uint8_t t) {
        return static_cast<uint8_t>(std::lround((s * a + t * (d.a / 255.f) * keep) / outA));
    };
    Set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(std::lround(outA * 255.f))});
}

void PixelCanvas::Fill(Color32 c) {
    std::fill(image_.pixels().begin(), image_.pixels().end(), c);
}

// The loop bounds are cut to the canvas, so a rectangle partly outside is clipped and a zero or
// negative size paints nothing.
void PixelCanvas::FillRect(int x, int y, int w, int h, Color32 c) {
    for (int j = std::max(0, y); j < std::min(height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width(), x + w); ++i) Set(i, j, c);
}

void PixelCanvas::FillRoundRect(int x, int y, int w, int h, int radius, Color32 c) {
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    const float r = static_cast<float>(radius);
    ForEach(
        [&](int i, int j) {
            if (i < x || j < y || i >= x + w || j >= y + h) return false;
            // Distance from the nearest corner centre, only inside the corner squares.
            float px = i + 0.5f, py = j + 0.5f;
            // Clamping the pixel centre to the inner rectangle makes the distance zero on an axis
            // where no corner is near, so one test serves edges, middle and corners. With radius 4
            // the corner pixel has 3.5² + 3.5² = 24.5 > 16 and is left out; the next one
            // diagonally has 12.5 and is kept.
            float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
            float dx = px - cx, dy = py - cy;
            return dx * dx + dy * dy <= r * r;
        },
        [&](int, int) { return c; });
}

void PixelCanvas::FillCircle(float cx, float cy, float r, Color32 c) {
    // A negative inner radius switches off the hole test in FillRing.
    FillRing(cx, cy, -1.f, r, c);
}

// Each pixel is blended once per call, so one translucent circle is even, while overlapping
// circles build up.
void PixelCanvas::BlendCircle(float cx, float cy, float r, Color32 c) {
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) Blend(x, y, c);
        }
}

void PixelCanvas::FillRing(float cx, float cy, float r0, float r1, Color32 c) {
    int x0 = static_cast<int>(std::floor(cx - r1)), x1 = static_cast<int>(std::ceil(cx + r1));
    int y0 = static_cast<int>(std::floor(cy - r1)), y1 = static_cast<int>(std::ceil(cy + r1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d2 = dx * dx + dy * dy;
            // Squared distances avoid a root per pixel. Both edges are inclusive, and the box is
            // not cut to the canvas, so Set has to skip pixels outside it.
            if (d2 <= r1 * r1 && (r0 < 0.f || d2 >= r0 * r0)) Set(x, y, c);
        }
}

void PixelCanvas::FillPolygon(const std::vector<Vector2>& pts, Color32 c) {
    if (pts.size() < 3) return;
    for (int y = 0; y < height(); ++y) {
        const float py = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
            // Counting one end of an edge but not the other makes a vertex shared by two edges
            // count once, and drops level edges, which would divide by zero below.
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py))
                xs.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit. Rounding picks pixels whose centre lies from
        // the entry up to but not including the exit: crossings 2.3 and 5.5 fill pixels 2 to 4, so
        // shapes sharing an edge do not overlap.
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f));
                 x < static_cast<int>(std::ceil(xs[k + 1] - 0.5f)); ++x)
                Set(x, y, c);
    }
}

void PixelCanvas::Line(Vector2 a, Vector2 b, float w, Color32 c) {
    Vector2 d = b - a;
    // A line of no length has no direction to build a quad from, so it becomes a dot of the line's
    // width.
    if (d.sqrMagnitude() <= 0.f) {
        FillCircle(a.x, a.y, w * 0.5f, c);
        return;
    }
    Vector2 n = Vector2::Perpendicular(d.normalized()) * (w * 0.5f);
    FillPolygon({a - n, b - n, b + n, a + n}, c);
}

void PixelCanvas::Text(int x, int y, std::string_view text, int scale, Color32 c) {
    scale = std::max(1, scale);
    for (size_t k = 0; k < text.size(); ++k) {
        const auto& rows = PixelFont::Glyph(text[k]);
        const int gx = x + static_cast<int>(k) * PixelFont::kAdvance * scale;
        for (int row = 0; row < PixelFont::kHeight; ++row)
            for (int col = 0; col < PixelFont::kWidth; ++col)
                if (rows[row] & (0x10 >> col))
                    FillRect(gx + col * scale, y + (PixelFont::kHeight - 1 - row) * scale, scale, scale, c);
    }
}

int PixelCanvas::TextWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // The last letter's trailing space is dropped: three letters at scale 2 are (18 − 1) × 2 = 34
    // pixels. The scale has the same floor as in Text, so measured and drawn widths agree.
    return (static_cast<int>(text.size()) * PixelFont::kAdvance - 1) * std::max(1, scale);
}

void PixelCanvas::ForEach(const std::function<bool(int, int)>& inside,
                          const std::function<Color32(int, int)>& paint) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (inside(x, y)) Set(x, y, paint(x, y));
}

std::shared_ptr<Texture> PixelCanvas::ToTexture(const std::string& name) const {
    auto t = Texture::FromImage(image_);
    t->name = name;
    return t;
}
