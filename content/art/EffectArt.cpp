/*
 * Computes effect pictures from the distance to the centre, mostly texel by texel: one function
 * picks the texels to paint and a second gives their colour and alpha. Distances are taken from
 * texel centres, hence the added half, and divided by a radius so that 0 is the centre and 1 the
 * edge. Only the explosion uses noise; its frames are separate textures returned in playing order.
 */
#include "content/art/EffectArt.h"

#include <cmath>
#include <string>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

std::vector<std::shared_ptr<Texture>> EffectArt::Explosion(int size, int frames, uint32_t seed) {
    size = std::max(8, size);
    frames = std::max(1, frames);
    std::vector<std::shared_ptr<Texture>> out;
    const float c = size * 0.5f;
    for (int k = 0; k < frames; ++k) {
        // A single frame takes the middle of the blast, which also avoids dividing by zero.
        const float t = frames == 1 ? 0.5f : static_cast<float>(k) / (frames - 1);  // 0 first frame, 1 last
        // The square root makes the ball swell fast and then slow down: with five frames the third
        // has t 0.5, radius 0.81c and fade 0.75. The last of several frames has fade 0 and is
        // fully clear.
        const float radius = c * (0.35f + 0.65f * std::sqrt(t));
        const float fade = 1.f - t * t;
        PixelCanvas canvas(size, size);
        canvas.ForEach(
            [&](int x, int y) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c;
                return dx * dx + dy * dy <= radius * radius;
            },
            [&](int x, int y) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy) / radius;
                // Eight noise cells span the picture at any size, and the frame number shifts the
                // seed, so the break-up differs between frames.
                float n = ArtRandom::Fractal(x * 8.f / size, y * 8.f / size, 3,
                                             seed + static_cast<uint32_t>(k) * 7u);
                // Heat falls off outward; noise breaks the ball up as it ages.
                float heat = (1.f - d) * 1.4f + (n - 0.5f) * (0.6f + t);
                // The cut rises with age, so the cooler outer parts vanish first.
                if (heat < t * 0.6f) return Color32{};
                Color32 col = heat > 0.9f    ? Palette::White
                              : heat > 0.6f  ? Palette::Gold
                              : heat > 0.35f ? Palette::Orange
                                             : Palette::Red;
                if (t > 0.6f && heat < 0.5f) col = Palette::Steel;  // smoke at the end
                return Palette::WithAlpha(col, static_cast<uint8_t>(std::lround(255.f * fade)));
            });
        auto tex = canvas.ToTexture("Explosion" + std::to_string(seed) + "_" + std::to_string(k));
        out.push_back(std::move(tex));
    }
    return out;
}

std::shared_ptr<Texture> EffectArt::Dot(int size, Color32 color) {
    size = std::max(1, size);
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.ForEach([](int, int) { return true; },
                   [&](int x, int y) {
                       float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy) / c;
                       if (d >= 1.f) return Color32{};
                       // Scales the alpha of the colour passed in: halfway out, three quarters of
                       // it remain.
                       return Palette::WithAlpha(color,
                                                 static_cast<uint8_t>(std::lround(color.a * (1.f - d * d))));
                   });
    return canvas.ToTexture("Dot");
}

std::shared_ptr<Texture> EffectArt::Shockwave(int size, Color32 color) {
    size = std::max(4, size);
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.FillRing(c, c, c * 0.78f, c, Palette::WithAlpha(color, 140));
    // The narrower band lies inside the faint one, which is left showing on both sides.
    canvas.FillRing(c, c, c * 0.86f, c * 0.94f, color);
    return canvas.ToTexture("Shockwave");
}

std::shared_ptr<Texture> EffectArt::Portal(int size, Color32 color) {
    size = std::max(8, size);
    const float c = size * 0.5f;
    const Color32 heart = Palette::Mix(color, Palette::Ink, 0.7f),
                  rim = Palette::Mix(color, Palette::White, 0.4f);
    PixelCanvas canvas(size, size);
    canvas.ForEach(
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            return dx * dx + dy * dy < c * c;
        },
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy) / c;
            // Three arms winding in: bright where the angle and the distance line up.
            float arm = std::cos(3.f * std::atan2(dy, dx) + 9.f * d);
            // The arm term is scaled by d, so it dies out at the centre, where the angle has no
            // meaning. At d 0.5 the share runs from 0.125 to 0.375.
            float t = Mathf::Clamp01(d * d + 0.25f * arm * d);
            Color32 col = d > 0.86f ? rim : Palette::Mix(heart, color, t);
            return Palette::WithAlpha(col, static_cast<uint8_t>(std::lround(255.f * (0.55f + 0.45f * d))));
        });
    return canvas.ToTexture("Portal");
}
