/*
 * Converts between encoded picture bytes and rows of RGBA pixels through stb. Load reads a file
 * and hands its bytes to Decode, and SavePng writes out what EncodePng returns, so the format work
 * sits in those two. Both pass the pixels through CopyFlipped, since the row order in memory is
 * the reverse of the one in files.
 */
#include "engine/image/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// Files and stb keep the top row first; images keep the bottom row first.
void CopyFlipped(const uint8_t* src, int width, int height, Color32* dst) {
    // The source is stepped in bytes but dst in pixels, so only the source offset carries the
    // factor 4. With height 3, source row 0 lands in row 2 and row 1 stays in place.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + static_cast<size_t>(height - 1 - y) * width, src + row * y, row);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

static_assert(sizeof(Color32) == 4, "pixels are handed to stb as packed RGBA bytes");

// Guards stb's int arithmetic and our allocation against absurd headers.
constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;
}  // namespace

// Negative sizes become 0. The pixel count uses the members, not the arguments, and relies on
// width_ and height_ being declared before pixels_.
Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_];
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_] = c;
}

bool Image::ReadSize(std::span<const uint8_t> bytes, int& width, int& height) {
    int channels = 0;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) !=
           0;
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "no image data");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        SetError(error, "image data too large");
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    const int len = static_cast<int>(bytes.size());
    // The header is read first so that an oversized picture is refused before its pixels are
    // decoded.
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &channels)) {
        SetError(error, std::string("not a readable image: ") + stbi_failure_reason());
        return std::nullopt;
    }
    // The product is taken in 64 bits because two large int sizes would overflow. 8192x8192 is
    // exactly the limit and passes; 8193x8192 is refused.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) {
        SetError(error, "image size out of range: " + std::to_string(w) + "x" + std::to_string(h));
        return std::nullopt;
    }
    // The final 4 makes stb deliver RGBA whatever the file holds; channels only reports the file's
    // own count.
    uint8_t* data = stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4);
    if (!data) {
        SetError(error, std::string("cannot decode image: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Image img(w, h);
    CopyFlipped(data, w, h, img.pixels_.data());
    stbi_image_free(data);
    return img;
}

std::optional<Image> Image::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path);
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + path);
        return std::nullopt;
    }
    std::string why;
    auto img = Decode(bytes, &why);
    if (!img) SetError(error, path + ": " + why);
    return img;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    std::vector<Color32> rows(pixels_.size());
    CopyFlipped(reinterpret_cast<const uint8_t*>(pixels_.data()), width_, height_, rows.data());
    // stb takes a plain function pointer, so the lambda captures nothing and the output vector
    // travels as ctx.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        auto* p = static_cast<const uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width_, height_, 4, rows.data(), width_ * 4)) out.clear();
    return out;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    std::vector<uint8_t> png = EncodePng();
    if (png.empty()) {
        SetError(error, empty() ? "empty image" : "PNG encoding failed");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Tested after close, which flushes, so one check covers a failed open, write or flush.
    if (!out) {
        SetError(error, "cannot write " + path);
        return false;
    }
    return true;
}
