/*
 * Paints small weapon pictures by layering plain shapes on a fresh canvas, later shapes over
 * earlier ones, and returns the result as a texture. Sizes are raised to a minimum first, and the
 * shapes are placed by shares of the size, so a picture keeps its proportions at other sizes. Row
 * 0 is the bottom of the picture. Only the meteor takes a seed.
 */
#include "content/art/DirectFireArt.h"

#include <algorithm>
#include <string>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace DirectFireArt {

std::shared_ptr<Texture> Boomerang(int size, Color32 color) {
    size = std::max(8, size);
    const float s = static_cast<float>(size);
    PixelCanvas canvas(size, size);
    // Two arms meeting at a rounded elbow.
    canvas.Line({s * 0.15f, s * 0.2f}, {s * 0.5f, s * 0.8f}, s * 0.2f,
                Palette::Mix(color, Palette::Ink, 0.3f));
    canvas.Line({s * 0.5f, s * 0.8f}, {s * 0.85f, s * 0.2f}, s * 0.2f,
                Palette::Mix(color, Palette::Ink, 0.3f));
    // Thinner strokes in the full colour over the darkened ones leave a dark edge: 0.1 of the size
    // over 0.2.
    canvas.Line({s * 0.18f, s * 0.24f}, {s * 0.5f, s * 0.76f}, s * 0.1f, color);
    canvas.Line({s * 0.5f, s * 0.76f}, {s * 0.82f, s * 0.24f}, s * 0.1f, color);
    canvas.FillCircle(s * 0.5f, s * 0.78f, s * 0.1f, Palette::White);
    return canvas.ToTexture("Boomerang");
}

std::shared_ptr<Texture> Devourer(int size, Color32 color) {
    size = std::max(8, size);
    const float s = static_cast<float>(size), c = s * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.FillCircle(c, c, c * 0.95f, color);
    // The mouth opens along the nose (+y).
    canvas.FillPolygon({{c, c}, {c - c * 0.7f, s}, {c + c * 0.7f, s}}, Color32{0, 0, 0, 0});
    // The eye must clear the mouth: its centre lies about 0.24c from the mouth's edge, more than
    // its radius of 0.14c.
    canvas.FillCircle(c + c * 0.4f, c + c * 0.15f, c * 0.14f, Palette::Ink);
    return canvas.ToTexture("Devourer");
}

std::shared_ptr<Texture> Meteor(int width, int height, uint32_t seed) {
    width = std::max(8, width);
    height = std::max(12, height);
    ArtRandom rng(seed);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    PixelCanvas canvas(width, height);
    // The flame trails behind (the bottom of the texture); the rock leads at the top.
    canvas.FillPolygon({{w * 0.2f, h * 0.7f}, {w * 0.5f, 0.f}, {w * 0.8f, h * 0.7f}},
                       Palette::WithAlpha(Palette::Orange, 200));
    canvas.FillPolygon({{w * 0.32f, h * 0.72f}, {w * 0.5f, h * 0.2f}, {w * 0.68f, h * 0.72f}}, Palette::Gold);
    const float r = w * 0.42f;
    // The rock's top ends one texel under the picture's top: at 40 by 60, r is 16.8, the centre
    // sits at 42.2 and the top at 59.
    canvas.FillCircle(w * 0.5f, h - r - 1.f, r, Palette::Rock);
    // The seed moves only these spots, held near the middle of the rock.
    for (int i = 0; i < 3; ++i)
        canvas.FillCircle(w * rng.Range(0.35f, 0.65f), h - r * rng.Range(0.6f, 1.4f), r * 0.22f,
                          Palette::RockDark);
    return canvas.ToTexture("Meteor" + std::to_string(seed));
}

std::shared_ptr<Texture> Glow(int size, Color32 color) {
    size = std::max(4, size);
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.BlendCircle(c, c, c, Palette::WithAlpha(color, 90));
    canvas.BlendCircle(c, c, c * 0.6f, Palette::WithAlpha(color, 200));
    canvas.FillCircle(c, c, c * 0.3f, Palette::White);
    return canvas.ToTexture("Glow");
}

}  // namespace DirectFireArt
