/*
 * Builds one plane as a stack of flat shapes on a square canvas and hands it back as a texture.
 * The kind picks a set of proportions, the seed shifts some of them within narrow ranges, and half
 * outlines in unit coordinates are mirrored and scaled to pixels. Later shapes cover earlier ones,
 * so the paint order in Ship is part of the picture, and so is the order of the random draws.
 */
#include "content/art/ShipArt.h"

#include <string>
#include <vector>

#include "content/art/ArtRandom.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace {
// Left half outlines in unit coordinates (x in [−0.5, 0], y in [0, 1]); the right half is the mirror.
struct Shape {
    float noseY, bodyHalf, wingSpan, wingY, wingSweep, wingDepth, tailSpan;
};

// Braced values are evaluated left to right, so the span is drawn before the sweep; reordering the
// draws changes the ship a seed gives. A boss draws once, its span being fixed, the other kinds
// twice.
Shape ShapeOf(ShipKind kind, ArtRandom& rng) {
    switch (kind) {
        case ShipKind::Fighter:
            return {0.96f, 0.09f, rng.Range(0.40f, 0.48f), 0.38f, rng.Range(0.10f, 0.22f), 0.16f, 0.20f};
        case ShipKind::Bomber:
            return {0.86f, 0.16f, rng.Range(0.46f, 0.49f), 0.46f, rng.Range(0.02f, 0.08f), 0.22f, 0.26f};
        case ShipKind::Interceptor:
            return {0.98f, 0.06f, rng.Range(0.28f, 0.36f), 0.22f, rng.Range(0.25f, 0.35f), 0.12f, 0.14f};
        case ShipKind::Boss:
            return {0.90f, 0.22f, 0.49f, 0.50f, rng.Range(0.05f, 0.15f), 0.30f, 0.34f};
    }
    return {0.96f, 0.09f, 0.44f, 0.38f, 0.16f, 0.16f, 0.20f};
}

// Walks down the left half and back up the right in reverse, which keeps the outline one closed
// loop. At size 100 the point (-0.4, 0.5) gives x = 10 and x = 90, both at y = 50.
std::vector<Vector2> Mirror(const std::vector<Vector2>& left, float size) {
    std::vector<Vector2> out;
    for (const Vector2& p : left) out.push_back({(0.5f + p.x) * size, p.y * size});
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        out.push_back({(0.5f - it->x) * size, it->y * size});
    return out;
}
}  // namespace

std::shared_ptr<Texture> ShipArt::Ship(int size, ShipKind kind, Color32 body, uint32_t seed) {
    size = std::max(8, size);
    ArtRandom rng(seed);
    const Shape s = ShapeOf(kind, rng);
    const float f = static_cast<float>(size);
    PixelCanvas canvas(size, size);
    const Color32 dark = Palette::Mix(body, Palette::Ink, 0.45f),
                  light = Palette::Mix(body, Palette::White, 0.35f);

    // Wings, then tail fins, then the body over them.
    canvas.FillPolygon(Mirror({{0.f, s.wingY + s.wingDepth},
                               {-s.wingSpan, s.wingY - s.wingSweep},
                               {-s.wingSpan, s.wingY - s.wingSweep - 0.06f},
                               {0.f, s.wingY - 0.04f}},
                              f),
                       dark);
    canvas.FillPolygon(Mirror({{0.f, 0.22f}, {-s.tailSpan, 0.06f}, {-s.tailSpan, 0.02f}, {0.f, 0.08f}}, f),
                       dark);
    canvas.FillPolygon(Mirror({{0.f, s.noseY},
                               {-s.bodyHalf * 0.6f, s.noseY - 0.18f},
                               {-s.bodyHalf, 0.55f},
                               {-s.bodyHalf, 0.10f},
                               {-s.bodyHalf * 0.5f, 0.03f},
                               {0.f, 0.03f}},
                              f),
                       body);
    // A light stripe down the spine and a cockpit.
    canvas.FillRect(static_cast<int>(f * 0.5f) - std::max(1, size / 48), static_cast<int>(f * 0.2f),
                    std::max(2, size / 24), static_cast<int>(f * (s.noseY - 0.35f)), light);
    // This draw follows those of ShapeOf on the same generator, so an extra draw before it would
    // change the cockpit of existing seeds.
    canvas.FillCircle(f * 0.5f, f * (s.noseY - 0.2f), f * rng.Range(0.045f, 0.07f), Palette::Cyan);
    // Engine glow below the tail.
    canvas.BlendCircle(f * 0.5f, f * 0.04f, f * 0.06f, Palette::WithAlpha(Palette::Orange, 200));
    // Two red spots on the boss's wings, at 0.22 and 0.78 of the width.
    if (kind == ShipKind::Boss)
        for (int side = -1; side <= 1; side += 2)
            canvas.FillCircle(f * (0.5f + side * 0.28f), f * 0.48f, f * 0.05f, Palette::Red);
    return canvas.ToTexture("Ship" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(seed));
}
