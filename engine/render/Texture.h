// Texture: RGBA8 pixels with a CPU copy that game code reads and writes, and an uploaded copy that drawing
// samples. Writes (SetPixel, SetPixels) change only the CPU copy and grow the dirty rectangle; Apply()
// uploads that rectangle and nothing else, so a write is on screen from the first frame drawn after Apply.
//
// Pixels are one array, row by row from the bottom row up: pixel (x, y) has index x + y × width. A pixel is
// clear when all four channels are 0. Units: texels. Shared through std::shared_ptr (sprites, materials);
// a piece that must not share its holes makes a private Clone(). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Image.h"

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    // The overlap; empty (zero-sized) when there is none.
    constexpr RectInt Intersect(const RectInt& o) const {
        int x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        int x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    constexpr bool operator==(const RectInt&) const = default;
};

class Texture {
  public:
    // A texture of the given size (at least 1 × 1) filled with `fill`, already uploaded.
    Texture(int width, int height, Color32 fill = {});
    static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = {});
    static std::shared_ptr<Texture> FromImage(const Image& image);
    // A private copy of the CPU pixels, uploaded whole.
    std::shared_ptr<Texture> Clone() const;

    std::string name;
    int width() const { return cpu_.width(); }
    int height() const { return cpu_.height(); }

    // CPU pixels. Out-of-range reads give clear; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const { return cpu_.GetPixel(x, y); }
    void SetPixel(int x, int y, Color32 c);
    // A copy of every pixel.
    std::vector<Color32> GetPixels() const { return cpu_.pixels(); }
    // The live CPU array, without a copy.
    const std::vector<Color32>& pixels() const { return cpu_.pixels(); }
    // Replaces every pixel; only the rectangle of pixels that differ becomes dirty. A wrong length is
    // logged and changes nothing (returns false).
    bool SetPixels(std::span<const Color32> pixels);
    // Writes a block of w × h pixels (bottom row first) at (x, y); the part outside the texture is dropped.
    void SetPixels(int x, int y, int w, int h, std::span<const Color32> block);
    // Decodes PNG/JPEG bytes, taking the image's size; false (and nothing changes) when they do not decode.
    bool LoadImage(std::span<const uint8_t> bytes);
    const Image& ToImage() const { return cpu_; }
    std::vector<uint8_t> EncodeToPNG() const;

    // Uploads the dirty rectangle to the drawn copy; nothing when nothing is dirty.
    void Apply();
    bool dirty() const { return !dirty_.empty(); }
    RectInt dirtyRect() const { return dirty_; }
    // What the last Apply uploaded, and how many uploads have happened (tests, benches).
    RectInt lastUpload() const { return lastUpload_; }
    uint64_t uploadCount() const { return uploads_; }

    // The uploaded pixels drawing samples, same layout as pixels().
    const Color32* drawnPixels() const { return drawn_.data(); }
    // Holds every drawn texel with alpha above 0 (empty when there is none), so drawing can skip what lies
    // outside. Holes never shrink it: it may be larger than needed, never smaller.
    RectInt coverRect() const { return cover_; }
    // Every drawn texel has alpha 255: a quad of it hides whatever lies under it.
    bool opaque() const { return seeThrough_ == 0; }

  private:
    void Grow(int x0, int y0, int x1, int y1);  // inclusive corners
    void Reset(Image image);
    void GrowCover(RectInt area);           // adds the texels of `area` with alpha above 0 to cover_
    size_t SeeThrough(RectInt area) const;  // drawn texels of `area` with alpha below 255

    Image cpu_;
    std::vector<Color32> drawn_;
    RectInt dirty_;
    RectInt cover_;
    size_t seeThrough_ = 0;
    RectInt lastUpload_;
    uint64_t uploads_ = 0;
};
