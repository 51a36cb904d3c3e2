// Rasterizer: the one software drawing path, used headless, in the window and for screenshots.
// It fills convex quads given in screen pixels into an RGBA8 image (bottom row first, like textures),
// sampling the uploaded texels nearest-neighbour and blending source-over with straight alpha.
//
// Screen space: pixels of the target, origin at the bottom-left corner, y up; pixel (x, y) covers
// [x, x + 1) × [y, y + 1) and is drawn when its centre lies inside the quad (left and bottom edges
// inclusive, right and top exclusive, so quads that share an edge never both draw it).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class Image;

// One quad. Corner 0 maps to the source's (xMin, yMin) texel corner, 1 to (xMax, yMin), 2 to (xMax, yMax)
// and 3 to (xMin, yMax); the texture is mapped affinely through corners 0, 1 and 3 (exact for the
// parallelograms sprites make; lines of changing width are trapezoids and get a close mapping).
struct ScreenQuad {
    Vector2 corners[4];
    const Texture* texture = nullptr;  // null: a solid quad of the tint colour
    Rect source;                       // texels of `texture` spread over the quad
    Vector2 offset;                    // added to the sampled position, in texture units; repeats when set
    Color tint = Color::white();       // multiplies the texel (at corners 0 and 3)
    Color tintEnd = Color::white();    // the tint at corners 1 and 2; lines fade along their length
    Color flash = Color::clear();      // rgb added after tinting (alpha unused), clamped at 1
};

class Rasterizer {
  public:
    explicit Rasterizer(Image& target);

    int width() const { return width_; }
    int height() const { return height_; }
    // Limits drawing to `clip` within the target (an empty clip draws nothing); ClearClip draws everywhere.
    void SetClip(RectInt clip);
    void ClearClip() { clip_ = {0, 0, width_, height_}; }
    // Fills the clip rectangle.
    void Clear(Color32 color);
    void Draw(const ScreenQuad& quad);
    // Drawing `quad` sets every pixel of `area` to an opaque colour whatever was there (an unturned quad of
    // an opaque texture, not faded, spanning the area), so clearing the area first would change nothing.
    static bool Hides(const ScreenQuad& quad, RectInt area);

  private:
    Image& target_;
    int width_, height_;
    RectInt clip_;
};
