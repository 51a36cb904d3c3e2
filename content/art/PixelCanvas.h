// PixelCanvas: a small painter over an RGBA8 picture (bottom row first, y up, like textures) that the art
// generators draw with. Shapes are filled by pixel centre; "Blend" shapes mix over what is there, the rest
// overwrite. Coordinates in pixels; out-of-range pixels are skipped.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"

class PixelCanvas {
  public:
    PixelCanvas(int width, int height, Color32 fill = {});

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Color32 Get(int x, int y) const { return image_.GetPixel(x, y); }
    void Set(int x, int y, Color32 c) { image_.SetPixel(x, y, c); }
    // Source-over of c onto the pixel.
    void Blend(int x, int y, Color32 c);

    void Fill(Color32 c);
    void FillRect(int x, int y, int w, int h, Color32 c);
    void FillRoundRect(int x, int y, int w, int h, int radius, Color32 c);
    void FillCircle(float cx, float cy, float r, Color32 c);
    void BlendCircle(float cx, float cy, float r, Color32 c);
    // Pixels whose centre is between r0 and r1 from the centre.
    void FillRing(float cx, float cy, float r0, float r1, Color32 c);
    // Any simple polygon, even-odd rule.
    void FillPolygon(const std::vector<Vector2>& points, Color32 c);
    void Line(Vector2 a, Vector2 b, float width, Color32 c);
    // Pixel text of PixelFont, `scale` pixels per font dot, its bottom-left corner at (x, y).
    void Text(int x, int y, std::string_view text, int scale, Color32 c);
    static int TextWidth(std::string_view text, int scale);
    // Every pixel for which `inside` holds gets `paint(x, y)`.
    void ForEach(const std::function<bool(int, int)>& inside, const std::function<Color32(int, int)>& paint);

    const Image& image() const { return image_; }
    std::shared_ptr<Texture> ToTexture(const std::string& name) const;

  private:
    Image image_;
};
