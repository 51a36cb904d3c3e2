/*
 * Generates planet textures through one routine, Paint, which Disc, Ring and Square call with
 * different shape settings. For each pixel inside the shape, Paint picks the outline colour or
 * asks Surface for a shade, built from seeded noise, craters and the light value. The noise and
 * craters use texture coordinates, so a disc and a ring of equal size, look and seed carry the
 * same surface.
 */
#include "content/art/PlanetArt.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace {
struct Look {
    const char* name;
    PlanetColors colors;
};
// In PlanetLook order.
const Look kLooks[] = {
    {"Rock", {Palette::RockDark, Palette::Rock, Palette::RockLight, Palette::Sand}},
    {"Ice", {Palette::Steel, Palette::Mist, Palette::White, Palette::Cyan}},
    {"Lava", {{70, 30, 34, 255}, Palette::Red, Palette::Orange, Palette::Gold}},
    {"Jungle", {{28, 84, 60, 255}, Palette::Green, Palette::Lime, Palette::Teal}},
    {"Desert", {Palette::Rock, Palette::Sand, {236, 214, 168, 255}, Palette::Orange}},
    {"Metal", {Palette::Dusk, Palette::Steel, Palette::Mist, Palette::Cyan}},
};
// A value outside the table falls back to entry 0; a negative one becomes huge in the cast and is
// caught by the same test.
const Look& LookOf(PlanetLook look) {
    size_t i = static_cast<size_t>(look);
    return kLooks[i < std::size(kLooks) ? i : 0];
}

struct Crater {
    float x, y, r;
};

// The surface colour at a pixel: layered noise picks the shade, craters dent it, `light` (0..1) lifts it.
class Surface {
  public:
    // The scale spans six noise units across the texture at any size, so a larger picture shows
    // the same pattern in finer detail. Crater count grows with size: 96 gives 3 + 2 = 5.
    Surface(int size, PlanetLook look, uint32_t seed)
        : colors_(PlanetArt::ColorsOf(look)), seed_(seed), scale_(6.f / size) {
        ArtRandom rng(seed ^ 0xC4A7E5u);
        int n = 3 + size / 48;
        // The braces draw x, y and radius in that order; changing the order or number of draws
        // changes every planet made from a given seed.
        for (int i = 0; i < n; ++i)
            craters_.push_back({rng.Range(0.f, size * 1.f), rng.Range(0.f, size * 1.f),
                                rng.Range(size * 0.04f, size * 0.12f)});
    }

    Color32 At(int x, int y, float light) const {
        float n = ArtRandom::Fractal(x * scale_, y * scale_, 4, seed_);
        for (const Crater& c : craters_) {
            float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y, d = std::sqrt(dx * dx + dy * dy) / c.r;
            if (d < 0.8f)
                n -= 0.22f;  // the floor
            else if (d < 1.f && dx + dy < 0.f)
                n += 0.18f;  // the lit lip
        }
        // Light shifts the noise before the thresholds, so shading only moves between the three
        // flat colours. Noise 0.50 at light 0.9 becomes 0.70, the light shade; at light 0.2 it
        // becomes 0.35, the dark one.
        n += (light - 0.5f) * 0.5f;
        Color32 c = n < 0.38f ? colors_.dark : n < 0.55f ? colors_.mid : colors_.light;
        // Sparse specks of the accent: ore, ice, embers, trees.
        if (ArtRandom::Hash(x, y, seed_ ^ 0x51u) > 0.985f) c = colors_.accent;
        return c;
    }

  private:
    PlanetColors colors_;
    uint32_t seed_;
    float scale_;
    std::vector<Crater> craters_;
};

// Light from the top left over a sphere of radius r at the texture centre; 0.5 on a flat piece.
float SphereLight(float dx, float dy, float r) {
    // The offset from the centre serves as the sphere's normal, with its depth set to zero beyond
    // the radius so the root stays real. The centre gets 0.5 + 0.375 − 0.15 = 0.725, the lower
    // right edge about 0.03.
    float nx = dx / r, ny = dy / r, nz2 = 1.f - nx * nx - ny * ny;
    float nz = nz2 > 0.f ? std::sqrt(nz2) : 0.f;
    return Mathf::Clamp01(0.5f + 0.5f * (-0.45f * nx + 0.45f * ny + 0.75f * nz) - 0.15f);
}

std::shared_ptr<Texture> Paint(int size, float inner, bool round, PlanetLook look, uint32_t seed,
                               const char* kind) {
    size = std::max(4, size);
    Surface surface(size, look, seed);
    PixelCanvas canvas(size, size);
    const float c = size * 0.5f, r = size * 0.5f, r0 = inner * r;
    const Color32 rim = PlanetArt::ColorsOf(look).dark;
    canvas.ForEach(
        [&](int x, int y) {
            if (!round) return true;
            float dx = x + 0.5f - c, dy = y + 0.5f - c, d2 = dx * dx + dy * dy;
            return d2 <= r * r && d2 >= r0 * r0;
        },
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            if (!round) return surface.At(x, y, 0.5f);
            // A one-pixel dark outline keeps the silhouette readable against the sky.
            float d = std::sqrt(dx * dx + dy * dy);
            // The inner outline needs r0 > 0: without that test a disc would get a dark dot at its
            // centre.
            if (d > r - 1.f || (r0 > 0.f && d < r0 + 1.f)) return rim;
            return surface.At(x, y, SphereLight(dx, dy, r));
        });
    return canvas.ToTexture(std::string("Planet") + kind + LookOf(look).name + std::to_string(seed));
}
}  // namespace

PlanetColors PlanetArt::ColorsOf(PlanetLook look) {
    return LookOf(look).colors;
}

std::shared_ptr<Texture> PlanetArt::Disc(int size, PlanetLook look, uint32_t seed) {
    return Paint(size, 0.f, true, look, seed, "Disc");
}

std::shared_ptr<Texture> PlanetArt::Ring(int size, float innerFraction, PlanetLook look, uint32_t seed) {
    // The cap keeps a band to draw: at size 64 the inner radius is at most 30.4 of 32. A fraction
    // of 0 gives the same pixels as Disc.
    return Paint(size, Mathf::Clamp(innerFraction, 0.f, 0.95f), true, look, seed, "Ring");
}

std::shared_ptr<Texture> PlanetArt::Square(int size, PlanetLook look, uint32_t seed) {
    // Squares get the neutral light 0.5, which adds nothing to the noise, and no outline.
    return Paint(size, 0.f, false, look, seed, "Square");
}
