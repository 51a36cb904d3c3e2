/*
 * Keeps two pixel arrays, one that is written and one that is drawn, and moves changes between
 * them by rectangle. Writes go to cpu_ and widen dirty_; Apply copies that rectangle to drawn_ and
 * brings the cover rectangle and the see-through count up to date. Reset replaces both arrays at
 * once and recomputes everything derived from them, which is how construction, cloning and
 * decoding work.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

Texture::Texture(int width, int height, Color32 fill) {
    Reset(Image(std::max(1, width), std::max(1, height), fill));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    auto t = Create(image.width(), image.height());
    // An empty image leaves the clear texture made above, whose sides are at least 1.
    if (!image.empty()) t->Reset(image);
    return t;
}

std::shared_ptr<Texture> Texture::Clone() const {
    auto t = Create(1, 1);
    t->name = name;
    // Copies the CPU pixels, so writes not yet applied to the source are already drawn in the
    // clone.
    t->Reset(cpu_);
    return t;
}

// The arrays must keep equal size, since one index addresses both. Upload counters are left to the
// caller.
void Texture::Reset(Image image) {
    cpu_ = std::move(image);
    drawn_ = cpu_.pixels();
    dirty_ = {};
    // Emptied first because GrowCover only ever widens, and an old cover could exceed the new
    // size.
    cover_ = {};
    GrowCover({0, 0, width(), height()});
    seeThrough_ = SeeThrough({0, 0, width(), height()});
}

size_t Texture::SeeThrough(RectInt area) const {
    size_t n = 0;
    const size_t w = static_cast<size_t>(width());
    for (int y = area.y; y < area.yMax(); ++y)
        for (int x = area.x; x < area.xMax(); ++x) n += drawn_[w * y + x].a != 255;
    return n;
}

void Texture::GrowCover(RectInt area) {
    int x0 = cover_.x, y0 = cover_.y, x1 = cover_.xMax(), y1 = cover_.yMax();
    // Inverted extremes let the first visible texel set all four edges; if none is found, x0 stays
    // above x1 and the cover remains empty.
    if (cover_.empty()) x0 = y0 = INT32_MAX, x1 = y1 = INT32_MIN;
    const size_t w = static_cast<size_t>(width());
    for (int y = area.y; y < area.yMax(); ++y)
        for (int x = area.x; x < area.xMax(); ++x)
            if (drawn_[w * y + x].a != 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
    if (x0 < x1) cover_ = {x0, y0, x1 - x0, y1 - y0};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    cpu_.SetPixel(x, y, c);
    Grow(x, y, x, y);
}

// Corners are inclusive while RectInt's far edges are exclusive, hence the 1 added and taken off.
// A dirty rectangle {2, 2, 3, 1} grown by texel (7, 5) becomes {2, 2, 6, 4}.
void Texture::Grow(int x0, int y0, int x1, int y1) {
    if (dirty_.empty()) {
        dirty_ = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        return;
    }
    int nx0 = std::min(dirty_.x, x0), ny0 = std::min(dirty_.y, y0);
    int nx1 = std::max(dirty_.xMax() - 1, x1), ny1 = std::max(dirty_.yMax() - 1, y1);
    dirty_ = {nx0, ny0, nx1 - nx0 + 1, ny1 - ny0 + 1};
}

bool Texture::SetPixels(std::span<const Color32> pixels) {
    if (pixels.size() != cpu_.pixels().size()) {
        Log::Error("Texture " + name + ": SetPixels got " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(width()) + "x" + std::to_string(height()) + " texture");
        return false;
    }
    // Whole-array writes are how pieces publish their holes: find the changed span of each row so that
    // the upload covers only what changed.
    const size_t w = static_cast<size_t>(width());
    for (int y = 0; y < height(); ++y) {
        const Color32* src = pixels.data() + w * y;
        Color32* dst = cpu_.pixels().data() + w * y;
        // Skipping equal rows also guarantees that the two scans below stop at a differing pixel.
        // In a row with changes at 2 and 5, first is 2, last is 5 and four pixels are copied.
        if (std::memcmp(src, dst, w * sizeof(Color32)) == 0) continue;
        int first = 0, last = width() - 1;
        while (src[first] == dst[first]) ++first;
        while (src[last] == dst[last]) --last;
        std::memcpy(dst + first, src + first, (last - first + 1) * sizeof(Color32));
        Grow(first, y, last, y);
    }
    return true;
}

void Texture::SetPixels(int x, int y, int w, int h, std::span<const Color32> block) {
    if (w <= 0 || h <= 0 || block.size() < static_cast<size_t>(w) * h) {
        Log::Error("Texture " + name + ": SetPixels block of " + std::to_string(block.size()) +
                   " pixels does not fill " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width()), y1 = std::min(y + h, height());
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        // Skips the block's clipped rows and columns: with x = -2 and w = 5, each source row
        // starts at its third pixel and at most three are copied.
        const Color32* src = block.data() + static_cast<size_t>(row - y) * w + (x0 - x);
        std::memcpy(cpu_.pixels().data() + static_cast<size_t>(row) * width() + x0, src,
                    (x1 - x0) * sizeof(Color32));
    }
    Grow(x0, y0, x1 - 1, y1 - 1);
}

bool Texture::LoadImage(std::span<const uint8_t> bytes) {
    std::string why;
    auto img = Image::Decode(bytes, &why);
    if (!img) {
        Log::Warning("Texture " + name + ": " + why);
        return false;
    }
    Reset(std::move(*img));
    // Reset has already filled the drawn copy, so this counts as a whole upload and needs no
    // Apply.
    ++uploads_;
    lastUpload_ = {0, 0, width(), height()};
    return true;
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
    return ToImage().EncodePng();
}

void Texture::Apply() {
    if (dirty_.empty()) return;
    const size_t w = static_cast<size_t>(width());
    // The old texels must be counted out before the copy overwrites them and the new ones counted
    // in after it. With a total of 10, a rectangle going from 1 see-through texel to 3 gives 9,
    // then 12.
    seeThrough_ -= SeeThrough(dirty_);
    for (int y = dirty_.y; y < dirty_.yMax(); ++y) {
        size_t at = w * y + dirty_.x;
        std::memcpy(drawn_.data() + at, cpu_.pixels().data() + at, dirty_.width * sizeof(Color32));
    }
    // Reads the drawn copy, so it has to follow the copying loop.
    GrowCover(dirty_);
    seeThrough_ += SeeThrough(dirty_);
    lastUpload_ = dirty_;
    dirty_ = {};
    ++uploads_;
}
