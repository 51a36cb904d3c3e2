/*
 * Paints moving effects and a dragon, one texture per call; animation comes from calling again
 * with another frame, swell or pose. Several round effects share a helper that walks the canvas
 * and hands a painting function the texel's offset and relative distance. The poison cloud walks
 * the canvas itself, because its ragged edge may pass the nominal radius where the helper stops.
 * The shard and the dragon are stacked from plain shapes, back to front.
 */
#include "content/art/MotionArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"

namespace {
constexpr float kPi = 3.14159265f;

// Clamping comes before the conversion because the formulas may leave 0 to 1: the tornado's can
// pass 2, which would not fit a byte.
uint8_t Alpha(float a) {
    return static_cast<uint8_t>(std::lround(255.f * std::clamp(a, 0.f, 1.f)));
}

// Paints the disc of radius `reach` texels about the centre of a size × size canvas: `paint` gets the
// texel's offset from the centre, its distance as a share of `reach` (below 1) and its coordinates.
using RadialPaint = std::function<Color32(float dx, float dy, float r, int x, int y)>;
PixelCanvas Radial(int size, float reach, const RadialPaint& paint) {
    const float c = size * 0.5f;
    PixelCanvas canvas(size, size);
    canvas.ForEach([](int, int) { return true; },
                   [&](int x, int y) {
                       float dx = x + 0.5f - c, dy = y + 0.5f - c;
                       float r = std::sqrt(dx * dx + dy * dy) / reach;
                       // Texels at or past the reach stay clear and are not handed to paint, so
                       // painters may rely on r below 1.
                       return r >= 1.f ? Color32{} : paint(dx, dy, r, x, y);
                   });
    return canvas;
}
}  // namespace

std::shared_ptr<Texture> MotionArt::Tornado(int size, int frame, int frames, Color32 color) {
    size = std::max(8, size);
    // The frames share one full turn: with 12 frames a step is 30 degrees, and frame 12 would
    // match frame 0. As the three arms are alike, the picture already repeats every third of a
    // turn. A count of 0 or less gives no turn.
    const float turn = frames > 0 ? 2.f * kPi * static_cast<float>(frame) / static_cast<float>(frames) : 0.f;
    PixelCanvas canvas = Radial(size, size * 0.5f, [&](float dx, float dy, float r, int, int) {
        // Three arms winding outward: bright where the spiral phase lines up.
        float phase = std::atan2(dy, dx) * 3.f - r * 9.f + turn * 3.f;
        float arm = 0.5f + 0.5f * std::cos(phase);
        // The extra 0.5 within a quarter of the radius fills the gaps between the arms and gives a
        // solid core.
        float a = arm * (1.f - r) * 1.6f + (r < 0.25f ? 0.5f : 0.f);
        if (a < 0.15f) return Color32{};
        Color32 col = Palette::Mix(color, Palette::White, std::clamp(1.f - r * 1.5f, 0.f, 1.f));
        return Palette::WithAlpha(col, Alpha(a));
    });
    return canvas.ToTexture("Tornado" + std::to_string(frame));
}

std::shared_ptr<Texture> MotionArt::IceShell(int size, uint32_t seed) {
    size = std::max(8, size);
    PixelCanvas canvas = Radial(size, size * 0.5f, [&](float, float, float r, int x, int y) {
        // Six noise cells span the picture at any size.
        float n = ArtRandom::Fractal(x * 6.f / size, y * 6.f / size, 3, seed);
        // Cracks where the noise crosses its middle; a bright rim; glassy inside.
        bool crack = std::fabs(n - 0.5f) < 0.025f;
        // Zero up to 0.82 of the radius, then rising to 1 at the edge, which lifts the alpha from
        // about 0.35 to 0.85; noise shifts that by up to 0.1.
        float rim = std::clamp((r - 0.82f) / 0.18f, 0.f, 1.f);
        Color32 col = crack ? Palette::White : Palette::Mix(Palette::Cyan, Palette::White, rim);
        float a = crack ? 0.9f : 0.35f + 0.5f * rim + (n - 0.5f) * 0.2f;
        return Palette::WithAlpha(col, Alpha(a));
    });
    return canvas.ToTexture("IceShell" + std::to_string(seed));
}

std::shared_ptr<Texture> MotionArt::IceShard(int size) {
    size = std::max(4, size);
    const float s = static_cast<float>(size);
    PixelCanvas canvas(size, size);
    // A kite that is widest at 0.45 of the height, so its upper point is the longer one.
    canvas.FillPolygon({{s * 0.5f, s}, {s * 0.8f, s * 0.45f}, {s * 0.5f, 0.f}, {s * 0.2f, s * 0.45f}},
                       Palette::WithAlpha(Palette::Cyan, 220));
    canvas.Line({s * 0.5f, s * 0.9f}, {s * 0.5f, s * 0.1f}, std::max(1.f, s / 10.f), Palette::White);
    return canvas.ToTexture("IceShard");
}

std::shared_ptr<Texture> MotionArt::PoisonCloud(int size, float swell, uint32_t seed) {
    size = std::max(8, size);
    const float c = size * 0.5f;
    // The reach grows from 0.7c to c; a swell outside 0 to 1 is held to that range here.
    const float reach = c * (0.7f + 0.3f * std::clamp(swell, 0.f, 1.f));
    PixelCanvas canvas(size, size);
    canvas.ForEach(
        [](int, int) { return true; },
        [&](int x, int y) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float r = std::sqrt(dx * dx + dy * dy) / reach;
            float n = ArtRandom::Fractal(x * 5.f / size, y * 5.f / size, 3, seed);
            // Noise moves the edge in or out by up to 0.35 of the reach, which makes it ragged.
            float body = 1.f - r + (n - 0.5f) * 0.7f;
            if (body <= 0.f) return Color32{};
            Color32 col = Palette::Mix(Palette::Green, Palette::Lime, std::clamp(n * 1.4f - 0.2f, 0.f, 1.f));
            // Swelling also thins the cloud: the alpha tops out at 0.85 with swell 0 and at 0.51
            // with swell 1.
            return Palette::WithAlpha(col, Alpha(std::min(body * 1.8f, 0.85f) * (1.f - 0.4f * swell)));
        });
    return canvas.ToTexture("PoisonCloud" + std::to_string(seed));
}

std::shared_ptr<Texture> MotionArt::Puff(int size, Color32 outer, Color32 inner) {
    size = std::max(4, size);
    PixelCanvas canvas = Radial(size, size * 0.5f, [&](float, float, float r, int, int) {
        // The outer colour is reached at about 0.77 of the radius, before the alpha runs out.
        Color32 col = Palette::Mix(inner, outer, std::clamp(r * 1.3f, 0.f, 1.f));
        return Palette::WithAlpha(col, Alpha((1.f - r * r) * 0.95f));
    });
    return canvas.ToTexture("Puff");
}

std::shared_ptr<Texture> MotionArt::Dragon(int width, int height, bool wingsUp, bool mouthOpen) {
    width = std::max(32, width);
    height = std::max(24, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    PixelCanvas canvas(width, height);
    const Color32 scale = Palette::Red;
    const Color32 belly = Palette::Gold;
    const Color32 wing = Palette::Mix(Palette::Red, Palette::Ink, 0.35f);
    // Wing behind the body, up or down.
    if (wingsUp)
        canvas.FillPolygon({{w * 0.35f, h * 0.5f}, {w * 0.45f, h * 0.98f}, {w * 0.62f, h * 0.5f}}, wing);
    else
        canvas.FillPolygon({{w * 0.35f, h * 0.45f}, {w * 0.5f, h * 0.05f}, {w * 0.62f, h * 0.45f}}, wing);
    // Tail, body, neck and head.
    canvas.FillPolygon({{0.f, h * 0.55f}, {w * 0.3f, h * 0.38f}, {w * 0.3f, h * 0.56f}}, scale);
    // Circles and strokes take their thickness from the height alone, so they stay round when the
    // picture is made wider.
    canvas.FillCircle(w * 0.42f, h * 0.47f, h * 0.18f, scale);
    canvas.FillCircle(w * 0.42f, h * 0.43f, h * 0.1f, belly);
    canvas.Line({w * 0.5f, h * 0.5f}, {w * 0.72f, h * 0.62f}, h * 0.12f, scale);
    canvas.FillCircle(w * 0.78f, h * 0.62f, h * 0.1f, scale);
    // Jaw: open for the breath, closed in flight.
    if (mouthOpen) {
        // The jaws part towards the right edge, and the orange glow at 0.59 of the height sits
        // between them.
        canvas.FillPolygon({{w * 0.8f, h * 0.64f}, {w, h * 0.7f}, {w * 0.86f, h * 0.6f}}, scale);
        canvas.FillPolygon({{w * 0.8f, h * 0.56f}, {w * 0.98f, h * 0.48f}, {w * 0.86f, h * 0.58f}}, scale);
        canvas.FillCircle(w * 0.9f, h * 0.59f, h * 0.035f, Palette::Orange);
    } else {
        canvas.FillPolygon({{w * 0.8f, h * 0.66f}, {w * 0.97f, h * 0.62f}, {w * 0.8f, h * 0.56f}}, scale);
    }
    canvas.FillCircle(w * 0.79f, h * 0.66f, h * 0.025f, Palette::Ink);  // eye
    canvas.FillPolygon({{w * 0.74f, h * 0.7f}, {w * 0.72f, h * 0.8f}, {w * 0.78f, h * 0.71f}},
                       belly);  // horn
    // Each of the four poses gets its own name, such as DragonUp or DragonDownOpen.
    return canvas.ToTexture(std::string("Dragon") + (wingsUp ? "Up" : "Down") + (mouthOpen ? "Open" : ""));
}
