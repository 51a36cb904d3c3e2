/*
 * Builds sprites from a texture and a rectangle, correcting bad input before the fields are set,
 * and derives their local bounds from size and pivot.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite::Create without a texture");
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = texture->name;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    Rect r;
    // The origin is clamped first because the size limits depend on it: on a texture 64 wide, x 60
    // with width 10 keeps x 60 and gets width 4. At least one texel remains.
    r.x = Mathf::Clamp(rect.x, 0.f, tw - 1.f);
    r.y = Mathf::Clamp(rect.y, 0.f, th - 1.f);
    r.width = Mathf::Clamp(rect.width, 1.f, tw - r.x);
    r.height = Mathf::Clamp(rect.height, 1.f, th - r.y);
    if (!(r == rect)) Log::Warning("Sprite " + s->name + ": rectangle clamped to the texture");
    // Written as a negated test so that NaN is replaced as well.
    if (!(pixelsPerUnit > 0.f)) {
        Log::Warning("Sprite " + s->name + ": pixels per unit must be positive; using 100");
        pixelsPerUnit = 100.f;
    }
    s->texture_ = std::move(texture);
    s->rect_ = r;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return Create(nullptr, Rect{}, {}, pixelsPerUnit);
    // The size must be read before the texture pointer is moved away below.
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    Vector2 size = worldSize();
    // A 100 × 50 rectangle at 100 pixels per unit with a centred pivot spans (-0.5, -0.25) to
    // (0.5, 0.25).
    Vector3 lo{-pivot_.x * size.x, -pivot_.y * size.y, 0.f};
    return Bounds::FromMinMax(lo, lo + Vector3{size.x, size.y, 0.f});
}
