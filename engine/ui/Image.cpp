/*
 * Turns a sprite, or a plain colour, into one tinted quad for the overlay list. Draw narrows the
 * rectangle for the aspect, then applies the fill: a linear fill crops the quad and its source by
 * the same fraction, while a partial radial fill swaps the texture for a cached mask built on the
 * CPU. The mask and its key are mutable state changed inside the const Draw, so two draws of one
 * image must not overlap.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/OverlayList.h"
#include "engine/ui/RectTransform.h"

namespace UI {

namespace {
// Caps the mask of a fill without a sprite; on a longer side, 1024 texels are stretched over it.
// Sprite masks keep the sprite's own texel size.
constexpr int kMaxMaskSide = 1024;

Rect SubRect(Rect r, Rect unit) {
    return {r.x + unit.x * r.width, r.y + unit.y * r.height, unit.width * r.width, unit.height * r.height};
}
}  // namespace

// Origin 1 moves the kept part to the far end: amount 0.25 horizontally gives x 0.75 and width
// 0.25.
Rect Image::LinearFillRegion(FillMethod method, int origin, float amount) {
    const float a = Mathf::Clamp01(amount);
    if (a <= 0.f) return {};
    if (method == FillMethod::Horizontal) return {origin == 1 ? 1.f - a : 0.f, 0.f, a, 1.f};
    if (method == FillMethod::Vertical) return {0.f, origin == 1 ? 1.f - a : 0.f, 1.f, a};
    return {0.f, 0.f, 1.f, 1.f};
}

bool Image::RadialFillContains(Vector2 uv, int origin, bool clockwise, float amount) {
    if (amount >= 1.f) return true;
    if (amount <= 0.f) return false;
    static constexpr Vector2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 s = kStart[std::clamp(origin, 0, 3)];
    const Vector2 d{uv.x - 0.5f, uv.y - 0.5f};
    // Signed angle from the start direction to the point, counterclockwise positive with y up;
    // negative sweeps are wrapped into one turn. Clockwise from the bottom, the middle of the left
    // side gives -90 degrees, negated to 90, so it appears once amount passes 0.25.
    float ccw = std::atan2(s.x * d.y - s.y * d.x, s.x * d.x + s.y * d.y);
    float swept = clockwise ? -ccw : ccw;
    if (swept < 0.f) swept += 2.f * Mathf::PI;
    return swept < amount * 2.f * Mathf::PI;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // A side of 64 texels at 50 pixels per unit becomes 128 canvas units.
    const float k = 100.f / sprite->pixelsPerUnit();
    rt->SetSizeDelta({sprite->rect().width * k, sprite->rect().height * k});
}

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || sprite->rect().height <= 0.f || r.height == 0.f) return r;
    const float want = sprite->rect().width / sprite->rect().height;
    const Vector2 pivot = rt->pivot();
    // The rectangle is too wide for the sprite: 200 by 100 with a square sprite and pivot 0.5
    // shrinks to 100 wide and starts 50 further right.
    if (r.width / r.height > want) {
        const float w = r.height * want;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / want;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

const Texture* Image::RadialMask(Vector2 screenSize) const {
    MaskKey key;
    key.amount = Mathf::Clamp01(fillAmount);
    key.origin = fillOrigin;
    key.clockwise = fillClockwise;
    if (sprite) {
        key.texture = sprite->texture().get();
        key.uploads = key.texture->uploadCount();
        key.source = sprite->rect();
        key.width = std::max(1, static_cast<int>(std::lround(key.source.width)));
        key.height = std::max(1, static_cast<int>(std::lround(key.source.height)));
    } else {
        // A solid radial fill is masked at its size on screen, so its edge is as fine as the screen.
        key.width = std::clamp(static_cast<int>(std::lround(screenSize.x)), 1, kMaxMaskSide);
        key.height = std::clamp(static_cast<int>(std::lround(screenSize.y)), 1, kMaxMaskSide);
    }
    // The upload count is part of the key because new texels can arrive while the texture pointer
    // stays the same.
    if (mask_ && key == maskKey_) return mask_.get();

    std::vector<Color32> pixels(static_cast<size_t>(key.width) * key.height);
    const Color32* src = key.texture ? key.texture->drawnPixels() : nullptr;
    const int sx = static_cast<int>(key.source.x), sy = static_cast<int>(key.source.y);
    for (int y = 0; y < key.height; ++y)
        for (int x = 0; x < key.width; ++x) {
            const Vector2 uv{(x + 0.5f) / key.width, (y + 0.5f) / key.height};
            if (!RadialFillContains(uv, key.origin, key.clockwise, key.amount)) continue;
            Color32 c{255, 255, 255, 255};
            if (src) {
                // A source rectangle that rounds past the texture's edge repeats the border texel
                // instead of reading outside the pixels.
                const int tx = std::clamp(sx + x, 0, key.texture->width() - 1);
                const int ty = std::clamp(sy + y, 0, key.texture->height() - 1);
                c = src[tx + static_cast<size_t>(ty) * key.texture->width()];
            }
            pixels[x + static_cast<size_t>(y) * key.width] = c;
        }
    if (!mask_ || mask_->width() != key.width || mask_->height() != key.height)
        mask_ = Texture::Create(key.width, key.height);
    mask_->SetPixels(pixels);
    mask_->Apply();
    maskKey_ = key;
    return mask_.get();
}

void Image::Draw(GraphicDrawContext& ctx) const {
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a <= 0.f) return;
    Rect r = DrawnRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    Rect src = sprite ? sprite->rect() : Rect{};
    if (type == Type::Filled) {
        const float amount = Mathf::Clamp01(fillAmount);
        if (amount <= 0.f) return;
        if (fillMethod != FillMethod::Radial360) {
            const Rect unit = LinearFillRegion(fillMethod, fillOrigin, amount);
            r = SubRect(r, unit);
            src = SubRect(src, unit);
        } else if (amount < 1.f) {
            Vector2 c[4];
            ScreenCorners(r, c);
            // Edge lengths after the transform, so its scale counts; they set the mask's size only
            // when there is no sprite.
            tex = RadialMask({(c[1] - c[0]).magnitude(), (c[3] - c[0]).magnitude()});
            src = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        }
    }
    ScreenQuad q;
    ScreenCorners(r, q.corners);
    q.texture = tex;
    q.source = src;
    q.tint = q.tintEnd = tint;
    ctx.list.Add(q);
}

}  // namespace UI
