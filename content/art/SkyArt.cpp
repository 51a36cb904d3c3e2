/*
 * Computes the scenery pictures pixel by pixel or from a few simple shapes, each function filling
 * its own canvas and turning it into a texture. Sizes are first raised to a small minimum, which
 * keeps the later divisions and radii valid. Stars uses a seeded generator and Dust seeded noise,
 * while the others follow from their arguments alone.
 */
#include "content/art/SkyArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"

std::shared_ptr<Texture> SkyArt::Stars(int width, int height, int stars, uint32_t seed) {
    width = std::max(4, width);
    height = std::max(4, height);
    PixelCanvas canvas(width, height);
    ArtRandom random(seed);
    const Color32 tints[] = {Palette::White, Palette::Mist, Palette::Cyan, Palette::Gold};
    for (int i = 0; i < stars; ++i) {
        // The order of the draws is fixed: x, y, tint, alpha, then the bright-star roll. Changing
        // it gives another sky for the same seed.
        const int x = random.Range(0, width), y = random.Range(0, height);
        const Color32 tint = tints[random.Range(0, 4)];
        // Relies on the upper end of Range being left out: 256 would turn into alpha 0 in the
        // cast, just as 4 would run past the tints above.
        const auto alpha = static_cast<uint8_t>(random.Range(90, 256));
        canvas.Set(x, y, Palette::WithAlpha(tint, alpha));
        // One star in six is bright enough to cross; its arms wrap round the edges so the tile joins.
        if (random.Range(0, 6) == 0) {
            const Color32 arm = Palette::WithAlpha(tint, static_cast<uint8_t>(alpha / 3));
            canvas.Blend((x + 1) % width, y, arm);
            // Adding width before the modulo keeps the index from going negative: x = 0 on a width
            // of 64 gives 63.
            canvas.Blend((x + width - 1) % width, y, arm);
            canvas.Blend(x, (y + 1) % height, arm);
            canvas.Blend(x, (y + height - 1) % height, arm);
        }
    }
    return canvas.ToTexture("Stars" + std::to_string(seed));
}

std::shared_ptr<Texture> SkyArt::Dust(int size, Color32 color, uint32_t seed) {
    size = std::max(4, size);
    PixelCanvas canvas(size, size);
    const float c = size * 0.5f;
    canvas.ForEach([](int, int) { return true; },
                   [&](int x, int y) {
                       // Measured from the pixel's centre and scaled so that the edges lie at -1
                       // and 1; this keeps the cloud symmetric.
                       const float dx = (x + 0.5f - c) / c, dy = (y + 0.5f - c) / c;
                       // Falls below zero in the corners, where the clamp further down makes the
                       // dust fully clear.
                       const float falloff = 1.f - std::sqrt(dx * dx + dy * dy);
                       // The noise coordinates run from 0 to 4 whatever the size, so a larger
                       // picture shows the same cloud in finer detail.
                       const float n = ArtRandom::Fractal(x * 4.f / size, y * 4.f / size, 3, seed);
                       const float a = std::clamp(falloff * 1.6f * n, 0.f, 1.f) * 0.55f;
                       return Palette::WithAlpha(color, static_cast<uint8_t>(std::lround(255.f * a)));
                   });
    return canvas.ToTexture("Dust" + std::to_string(seed));
}

std::shared_ptr<Texture> SkyArt::Rays(int size, int rays, Color32 color) {
    size = std::max(4, size);
    // A whole number of rays of at least one makes the cosine meet itself where atan2 jumps from
    // pi to -pi, so no seam shows there.
    rays = std::max(1, rays);
    PixelCanvas canvas(size, size);
    const float c = size * 0.5f;
    canvas.ForEach([](int, int) { return true; },
                   [&](int x, int y) {
                       const float dx = x + 0.5f - c, dy = y + 0.5f - c;
                       const float d = std::sqrt(dx * dx + dy * dy) / c;
                       if (d >= 1.f) return Color32{};
                       // Soft-edged wedges that fade toward the rim.
                       const float wave =
                           0.5f + 0.5f * std::cos(std::atan2(dy, dx) * static_cast<float>(rays));
                       // Cubing narrows the wedges: halfway down a ray's side the wave is 0.5 and
                       // gives 0.125. The squared fade leaves a quarter of that at half the
                       // radius.
                       const float a = std::pow(wave, 3.f) * (1.f - d) * (1.f - d);
                       return Palette::WithAlpha(color, static_cast<uint8_t>(std::lround(255.f * a)));
                   });
    return canvas.ToTexture("Rays" + std::to_string(rays));
}

std::shared_ptr<Texture> SkyArt::Eye(int width, int height) {
    // These minimums leave the inner almond radii of 2 and 1, so inside never divides by zero.
    width = std::max(6, width);
    height = std::max(4, height);
    PixelCanvas canvas(width, height);
    const float cx = width * 0.5f, cy = height * 0.5f;
    auto inside = [&](float x, float y, float rx, float ry) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.f;
    };
    canvas.ForEach([&](int x, int y) { return inside(x + 0.5f, y + 0.5f, cx, cy); },
                   [&](int x, int y) {
                       // The pupil is tested first because it lies within the white. Both its
                       // radii come from the height, so a wider eye keeps the same upright pupil.
                       if (inside(x + 0.5f, y + 0.5f, cy * 0.55f, cy * 0.75f)) return Palette::Ink;
                       return inside(x + 0.5f, y + 0.5f, cx - 1.f, cy - 1.f) ? Palette::White : Palette::Red;
                   });
    return canvas.ToTexture("Eye");
}

std::vector<std::shared_ptr<Texture>> SkyArt::Weapon(int width, int height, Color32 body, int flashFrames) {
    width = std::max(6, width);
    height = std::max(8, height);
    std::vector<std::shared_ptr<Texture>> out;
    const int barrel = height * 2 / 3;  // the flash takes the top third
    // Gives flashFrames + 1 pictures; a negative count still gives the bare barrel.
    for (int k = 0; k <= std::max(0, flashFrames); ++k) {
        PixelCanvas canvas(width, height);
        const int w = width / 3;
        canvas.FillRoundRect(0, 0, width, barrel / 3, 2, Palette::Mix(body, Palette::Ink, 0.3f));
        canvas.FillRect((width - w) / 2, 0, w, barrel, body);
        canvas.FillRect((width - w) / 2, barrel - 2, w, 2, Palette::Mix(body, Palette::White, 0.4f));
        if (k > 0) {
            // Stays strictly between 0 and 1. With three flash frames it is 0.25, 0.5 and 0.75, so
            // the radius is about 81%, 100% and 81% of the space above the barrel.
            const float t = static_cast<float>(k) / static_cast<float>(flashFrames + 1);
            const float r = (height - barrel) * (0.35f + 0.65f * std::sin(t * Mathf::PI));
            canvas.BlendCircle(width * 0.5f, barrel + r * 0.6f, r, Palette::WithAlpha(Palette::Gold, 220));
            canvas.BlendCircle(width * 0.5f, barrel + r * 0.6f, r * 0.5f, Palette::White);
        }
        out.push_back(canvas.ToTexture("Weapon" + std::to_string(k)));
    }
    return out;
}
