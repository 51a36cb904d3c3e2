// Image: an RGBA8 picture in memory, with PNG/JPEG decoding and PNG encoding.
// Pixels are stored like textures: row by row from the bottom row up, index x + y × width. Files keep the
// usual top-row-first order; Decode and EncodePng turn the rows over.
// Owned by value; any thread (it touches no engine state). Failures return none/false and fill `error`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Image {
  public:
    Image() = default;
    Image(int width, int height, Color32 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Out-of-range reads give clear; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

    // PNG or JPEG bytes (anything stb_image reads) to RGBA8.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // The picture's size from its header alone, without decoding it; false when it is not readable.
    static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height);
    static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
    // PNG bytes; empty when the image is empty or encoding fails.
    std::vector<uint8_t> EncodePng() const;
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};
