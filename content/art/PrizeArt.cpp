/*
 * Draws the reward pictures from proportions of the requested size, so one layout serves different
 * resolutions. Box, CellPlate and Padlock stack overwriting shapes from back to front, Burst makes
 * a separate canvas for each animation frame, and Wheel works out each pixel's colour from its
 * angle and distance to the centre. Nothing is shared between calls.
 */
#include "content/art/PrizeArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace PrizeArt {

namespace {
// The sum is capped as an int before narrowing, so 214 + 50 gives 255 instead of wrapping round.
// Only the upper end is capped, so `by` must not be negative.
Color32 Lighter(Color32 c, int by) {
    auto up = [by](uint8_t v) { return static_cast<uint8_t>(std::min(255, v + by)); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}
}  // namespace

std::shared_ptr<Texture> Box(int size) {
    PixelCanvas c(size, size);
    const int s = size;
    // Multiplying before dividing keeps the fractions in whole numbers: size 96 gives a body 43
    // high from y 9, with the lid from 52 to 69.
    const int bodyH = s * 45 / 100, lidH = s * 18 / 100;
    const int x0 = s / 8, w = s - 2 * (s / 8);
    const int bodyY = s / 10, lidY = bodyY + bodyH;
    c.FillRoundRect(x0, bodyY, w, bodyH, s / 16, Palette::Violet);
    c.FillRect(x0, bodyY + bodyH - s / 12, w, s / 12, Lighter(Palette::Violet, 30));
    c.FillRoundRect(x0 - s / 24, lidY, w + s / 12, lidH, s / 20, Lighter(Palette::Violet, 50));
    // The band and its clasp.
    c.FillRect(s / 2 - s / 14, bodyY, s / 7, bodyH + lidH, Palette::Gold);
    // The clasp starts below the lid's lower edge and ends above it, so it straddles the seam; it
    // must follow the band, which would cover it.
    c.FillRoundRect(s / 2 - s / 9, lidY - s / 10, s * 2 / 9, s / 6, s / 24, Palette::Orange);
    c.FillCircle(static_cast<float>(s) / 2.f, static_cast<float>(lidY - s / 40), static_cast<float>(s) / 28.f,
                 Palette::Ink);
    // A glint over the lid.
    const float gx = s * 0.74f, gy = s * 0.84f, gr = s * 0.09f;
    // Tips at the full radius alternate with inner corners at a quarter of it on both axes, giving
    // a four-pointed star.
    c.FillPolygon({{gx, gy + gr},
                   {gx + gr * 0.25f, gy + gr * 0.25f},
                   {gx + gr, gy},
                   {gx + gr * 0.25f, gy - gr * 0.25f},
                   {gx, gy - gr},
                   {gx - gr * 0.25f, gy - gr * 0.25f},
                   {gx - gr, gy},
                   {gx - gr * 0.25f, gy + gr * 0.25f}},
                  Palette::White);
    return c.ToTexture("GemBox");
}

std::shared_ptr<Texture> CellPlate(int size, Color32 fill, Color32 rim) {
    PixelCanvas c(size, size);
    c.FillRoundRect(0, 0, size, size, size / 6, rim);
    const int b = std::max(2, size / 16);
    c.FillRoundRect(b, b, size - 2 * b, size - 2 * b, size / 7, fill);
    c.FillRoundRect(b, size / 2, size - 2 * b, size / 2 - b, size / 7, Lighter(fill, 18));
    return c.ToTexture("CellPlate");
}

std::shared_ptr<Texture> Padlock(int size) {
    PixelCanvas c(size, size);
    const float s = static_cast<float>(size);
    // The full ring goes first so that the body hides its lower part, leaving an arch. At size 100
    // the ring spans y 31 to 85 and the body reaches 60.
    c.FillRing(s / 2.f, s * 0.58f, s * 0.17f, s * 0.27f, Palette::Mist);
    c.FillRoundRect(size / 5, size / 10, size * 3 / 5, size / 2, size / 12, Palette::Gold);
    c.FillCircle(s / 2.f, s * 0.36f, s * 0.07f, Palette::Ink);
    // The extra pixels keep the slot two wide at small sizes, where size / 20 is 0.
    c.FillRect(size / 2 - size / 40 - 1, size / 5, size / 20 + 2, size / 6, Palette::Ink);
    return c.ToTexture("Padlock");
}

std::vector<std::shared_ptr<Texture>> Burst(int size, int frames) {
    std::vector<std::shared_ptr<Texture>> out;
    const float s = static_cast<float>(size);
    for (int f = 0; f < frames; ++f) {
        PixelCanvas c(size, size);
        // Progress runs from 1 / frames to 1, so the last frame is the widest and faintest: alpha
        // falls to 76 and the sparks sit at 0.47 of the size, still inside the picture. No frames
        // gives an empty list.
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        const float r = s * (0.15f + 0.32f * t);
        const auto alpha = static_cast<uint8_t>(255.f * (1.f - 0.7f * t));
        Color32 spark = Palette::Gold;
        spark.a = alpha;
        for (int i = 0; i < 10; ++i) {
            // Adding t turns the ten sparks a little further in each frame as they move out.
            const float a = 2.f * Mathf::PI * static_cast<float>(i) / 10.f + t;
            c.BlendCircle(s / 2.f + std::cos(a) * r, s / 2.f + std::sin(a) * r, s * 0.05f * (1.2f - t),
                          spark);
        }
        Color32 ring = Palette::White;
        ring.a = static_cast<uint8_t>(alpha / 2);
        c.FillRing(s / 2.f, s / 2.f, r * 0.8f, r * 0.86f, ring);
        out.push_back(c.ToTexture("Burst" + std::to_string(f)));
    }
    return out;
}

std::shared_ptr<Texture> Wheel(int size, int sectors) {
    const Color32 fills[] = {Palette::Dusk, Palette::Night, Palette::Blue};
    // An even count can alternate two colours all the way round: of 8 sectors, the last takes
    // colour 1 and meets colour 0. With an odd count the two ends would match, so a third colour
    // joins in.
    const int kinds = sectors % 2 == 0 ? 2 : 3;
    const int n = std::max(1, sectors);
    const float c = static_cast<float>(size) / 2.f;
    const float rim = c * 0.92f, hub = c * 0.16f;
    const float step = 2.f * Mathf::PI / static_cast<float>(n);
    PixelCanvas canvas(size, size);
    canvas.ForEach(
        [&](int x, int y) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            return dx * dx + dy * dy <= c * c;
        },
        [&](int x, int y) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > rim) return Palette::Gold;
            if (r < hub) return Palette::Mist;
            float a = std::atan2(dx, dy);  // clockwise from the top
            if (a < 0.f) a += 2.f * Mathf::PI;
            // The half step centres sector 0 on the top, and the remainder brings the last half
            // wedge back to it. With 8 sectors, 350° gives 372.5 / 45 = 8, which wraps to 0.
            const int sector = static_cast<int>((a + step / 2.f) / step) % n;
            // A thin line between wedges.
            const float off = std::fmod(a + step / 2.f, step);
            // Angle times radius is a length along the arc, so the line stays about 3 pixels wide
            // from hub to rim instead of widening outward.
            if (std::min(off, step - off) * r < 1.5f) return Palette::Mist;
            return fills[sector % kinds];
        });
    return canvas.ToTexture("Wheel");
}

}  // namespace PrizeArt
