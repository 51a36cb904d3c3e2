/*
 * Draws shots from shares of the picture's width and height, stacking shapes from back to front.
 * The missile's nose is at the top and its tail at row 0; the seed changes only the thickness of
 * its body. The beam is computed row by row instead and is the same along its whole length.
 */
#include "content/art/MissileArt.h"

#include <cmath>
#include <string>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

std::shared_ptr<Texture> MissileArt::Missile(int width, int height, Color32 body, uint32_t seed) {
    width = std::max(4, width);
    height = std::max(8, height);
    ArtRandom rng(seed);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    PixelCanvas canvas(width, height);
    // Half the body's width: on a picture 20 wide it lies between 3.6 and 5.2 texels.
    const float half = w * rng.Range(0.18f, 0.26f);
    // Fins, body, nose cone, exhaust.
    canvas.FillPolygon({{w * 0.5f - half, h * 0.30f},
                        {0.f, h * 0.08f},
                        {0.f, 0.f},
                        {w * 0.5f, h * 0.12f},
                        {w, 0.f},
                        {w, h * 0.08f},
                        {w * 0.5f + half, h * 0.30f}},
                       Palette::Mix(body, Palette::Ink, 0.4f));
    // The body ends at 0.1 + 0.62 = 0.72 of the height, where the nose cone starts, so the two
    // must change together.
    canvas.FillRect(static_cast<int>(w * 0.5f - half), static_cast<int>(h * 0.1f),
                    static_cast<int>(half * 2.f), static_cast<int>(h * 0.62f), body);
    canvas.FillPolygon({{w * 0.5f - half, h * 0.72f}, {w * 0.5f, h}, {w * 0.5f + half, h * 0.72f}},
                       Palette::White);
    canvas.BlendCircle(w * 0.5f, h * 0.06f, half, Palette::WithAlpha(Palette::Gold, 220));
    return canvas.ToTexture("Missile" + std::to_string(seed));
}

std::shared_ptr<Texture> MissileArt::Bullet(int size, Color32 color) {
    size = std::max(3, size);
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    // The halo goes first, under the core and the white centre.
    canvas.BlendCircle(c, c, c, Palette::WithAlpha(color, 110));
    canvas.FillCircle(c, c, c * 0.62f, color);
    canvas.FillCircle(c, c, c * 0.3f, Palette::White);
    return canvas.ToTexture("Bullet");
}

std::shared_ptr<Texture> MissileArt::Beam(int length, int width, Color32 color) {
    length = std::max(1, length);
    width = std::max(3, width);
    PixelCanvas canvas(length, width);
    const float mid = (width - 1) * 0.5f;
    canvas.ForEach([](int, int) { return true; },
                   [&](int, int y) {
                       // Dividing by mid + 0.5 keeps t below 1, so the outer rows stay visible: at
                       // width 3 they have t 0.67 and alpha 142, the middle row 255.
                       float t = std::fabs(y - mid) / (mid + 0.5f);  // 0 at the core, 1 at the edge
                       Color32 c = Palette::Mix(Palette::White, color, Mathf::Clamp01(t * 2.f));
                       return Palette::WithAlpha(c, static_cast<uint8_t>(std::lround(255.f * (1.f - t * t))));
                   });
    return canvas.ToTexture("Beam");
}
