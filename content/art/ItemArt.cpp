/*
 * Paints round item pictures from distances to the centre, and the gem and the frame from filled
 * shapes, each on a fresh canvas turned into a texture. Sizes below 16 are raised to 16, and other
 * lengths are shares of the size, with lower limits where a thin stroke could fall under one
 * texel. Layers go from back to front, so their order matters. Nothing here keeps state or uses
 * randomness.
 */
#include "content/art/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"

namespace {
constexpr float kPi = 3.14159265f;

// A shaded ball: lighter towards the upper left, a dark rim.
void Ball(PixelCanvas& canvas, float c, float r, Color32 color) {
    const Color32 light = Palette::Mix(color, Palette::White, 0.55f),
                  dark = Palette::Mix(color, Palette::Ink, 0.45f);
    canvas.ForEach(
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            return dx * dx + dy * dy <= r * r;
        },
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            // Runs from 1 at the upper left to 0 at the lower right, then fades with distance in
            // the mix below: at half the radius the upper-left texel takes 0.38 of the light
            // colour and the lower-right one 0.12.
            float lit = std::clamp(0.5f - (dx - dy) / (2.8f * r), 0.f, 1.f);
            Color32 col = Palette::Mix(color, light, lit * (1.f - d));
            return d > 0.86f ? dark : col;
        });
}
}  // namespace

std::shared_ptr<Texture> ItemArt::Orb(int size, Color32 color, ItemSign sign) {
    size = std::max(16, size);
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    Ball(canvas, c, c * 0.92f, color);
    if (sign == ItemSign::KnockBack) {
        // Two rings and four arrows pointing out.
        canvas.FillRing(c, c, c * 0.18f, c * 0.28f, Palette::White);
        canvas.FillRing(c, c, c * 0.44f, c * 0.52f, Palette::WithAlpha(Palette::White, 200));
        for (int k = 0; k < 4; ++k) {
            // Starts at 45 degrees and steps by 90, so the arrows lie on the diagonals.
            float a = kPi * 0.25f + k * kPi * 0.5f;
            Vector2 dir{std::cos(a), std::sin(a)};
            // The ball's dark rim starts at 0.86 of 0.92c, about 0.79c, so a tip at 0.78c stays
            // just inside it.
            Vector2 tip{c + dir.x * c * 0.78f, c + dir.y * c * 0.78f};
            // The direction turned by 90 degrees, as long as half the arrow's base.
            Vector2 side{-dir.y * c * 0.12f, dir.x * c * 0.12f};
            Vector2 base{tip.x - dir.x * c * 0.18f, tip.y - dir.y * c * 0.18f};
            canvas.FillPolygon({tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}},
                               Palette::White);
        }
    } else {
        // A round bomb with a lit fuse.
        canvas.FillCircle(c, c * 0.9f, c * 0.45f, Palette::Ink);
        canvas.BlendCircle(c - c * 0.15f, c * 1.02f, c * 0.12f, Palette::WithAlpha(Palette::Mist, 160));
        // The cap starts at 1.3c, below the bomb's top at 1.35c, and the fuse starts inside the
        // cap, so the parts join without gaps. A width of size / 10 is about 0.2c, which centres
        // the cap.
        canvas.FillRect(static_cast<int>(c - c * 0.1f), static_cast<int>(c * 1.3f), std::max(2, size / 10),
                        std::max(2, size / 10), Palette::Steel);
        canvas.Line({c, c * 1.45f}, {c + c * 0.22f, c * 1.65f}, std::max(1.f, size / 24.f), Palette::Sand);
        canvas.FillCircle(c + c * 0.26f, c * 1.68f, c * 0.1f, Palette::Gold);
    }
    return canvas.ToTexture(sign == ItemSign::KnockBack ? "KnockBackOrb" : "BombOrb");
}

std::vector<std::shared_ptr<Texture>> ItemArt::BombFrames(int size, int frames, int phase) {
    size = std::max(16, size);
    frames = std::max(1, frames);
    const float c = size * 0.5f;
    std::vector<std::shared_ptr<Texture>> out;
    for (int k = 0; k < frames; ++k) {
        // A single frame shows the end of its phase: full size when arming, fully clear when
        // ending.
        const float t = frames == 1 ? 1.f : static_cast<float>(k) / (frames - 1);
        // Arming grows the disc in; the loop breathes; the end fades it out as it swells.
        float radius = c, alpha = 1.f;
        if (phase == 0) radius = c * (0.3f + 0.7f * t);
        // The sine is 0 at both ends, so the loop closes without a jump: five frames give 0.92c,
        // c, 0.92c, 0.84c and 0.92c.
        if (phase == 1) radius = c * (0.92f + 0.08f * std::sin(t * 2.f * kPi));
        // The radius stays at c in this phase; only the alpha falls.
        if (phase == 2) alpha = 1.f - t;
        PixelCanvas canvas(size, size);
        canvas.ForEach(
            [&](int x, int y) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c;
                return dx * dx + dy * dy <= radius * radius;
            },
            [&](int x, int y) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy) / radius;
                Color32 col = d > 0.88f ? Palette::Gold : d > 0.6f ? Palette::Orange : Palette::Red;
                // The inside grows denser outward, from 0.35 at the centre to about 0.61 next to
                // the opaque gold rim.
                float a = d > 0.88f ? 1.f : 0.35f + 0.3f * d;
                return Palette::WithAlpha(col, static_cast<uint8_t>(std::lround(255.f * a * alpha)));
            });
        out.push_back(canvas.ToTexture("Bomb" + std::to_string(phase) + "_" + std::to_string(k)));
    }
    return out;
}

std::shared_ptr<Texture> ItemArt::Diamond(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size);
    PixelCanvas canvas(size, size);
    // A cut gem: a flat crown over a pointed pavilion, facets in three shades of cyan.
    const Vector2 left{s * 0.06f, s * 0.62f}, right{s * 0.94f, s * 0.62f}, tip{s * 0.5f, s * 0.06f};
    const Vector2 crownL{s * 0.28f, s * 0.86f}, crownR{s * 0.72f, s * 0.86f};
    canvas.FillPolygon({left, crownL, crownR, right}, Palette::Mix(Palette::Cyan, Palette::White, 0.45f));
    canvas.FillPolygon({left, right, tip}, Palette::Cyan);
    // Painted over the right half of the pavilion to shade it; the left half keeps the plain cyan.
    canvas.FillPolygon({{s * 0.5f, s * 0.62f}, right, tip}, Palette::Mix(Palette::Cyan, Palette::Blue, 0.5f));
    canvas.Line(left, right, std::max(1.f, s / 32.f), Palette::White);
    // This line and the next meet at the middle of the white line across the gem.
    canvas.Line(crownL, {s * 0.5f, s * 0.62f}, std::max(1.f, s / 40.f),
                Palette::WithAlpha(Palette::White, 180));
    canvas.Line(crownR, {s * 0.5f, s * 0.62f}, std::max(1.f, s / 40.f),
                Palette::WithAlpha(Palette::White, 180));
    canvas.BlendCircle(s * 0.36f, s * 0.74f, s * 0.06f, Palette::WithAlpha(Palette::White, 220));
    return canvas.ToTexture("EndlessDiamond");
}

std::shared_ptr<Texture> ItemArt::TierFrame(int size, Color32 color) {
    size = std::max(16, size);
    const int border = std::max(2, size / 12), radius = size / 5;
    PixelCanvas canvas(size, size);
    canvas.FillRoundRect(0, 0, size, size, radius, Palette::Mix(color, Palette::White, 0.3f));
    // Taking the border off the corner radius keeps the band even round the corners: at size 60
    // the border is 5 and the radii are 12 and 7.
    canvas.FillRoundRect(border, border, size - 2 * border, size - 2 * border, std::max(1, radius - border),
                         Palette::Mix(color, Palette::Ink, 0.55f));
    return canvas.ToTexture("AbilityTierFrame");
}

std::shared_ptr<Texture> ItemArt::SlowRing(int size) {
    size = std::max(16, size);
    const float c = size * 0.5f;
    const Color32 ice = Palette::Mix(Palette::Cyan, Palette::White, 0.35f);
    PixelCanvas canvas(size, size);
    canvas.FillRing(c, c, c * 0.82f, c, Palette::WithAlpha(ice, 90));
    canvas.FillRing(c, c, c * 0.88f, c * 0.94f, Palette::WithAlpha(ice, 200));
    // Six flakes round the ring.
    for (int k = 0; k < 6; ++k) {
        float a = k * kPi / 3.f;
        // At 0.91c the flakes sit in the middle of the bright band, and with a radius of 0.07c
        // they end at 0.98c, inside the picture.
        canvas.FillCircle(c + std::cos(a) * c * 0.91f, c + std::sin(a) * c * 0.91f, c * 0.07f,
                          Palette::White);
    }
    return canvas.ToTexture("SlowRing");
}
