// Sprite: a rectangle of a texture with a pivot, drawn at pixelsPerUnit texels per world unit.
// The pivot is normalised over the rectangle ((0, 0) its bottom-left corner, (0.5, 0.5) its centre); it is
// where the renderer's transform position sits. Immutable once made; shared through std::shared_ptr.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class Sprite {
  public:
    // The rectangle is clamped to the texture and a pixelsPerUnit of 0 or less becomes 100 (both logged);
    // a null texture gives null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);
    // Over the whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f);

    std::string name;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds around the pivot, at scale 1.
    Bounds bounds() const;

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.f;
};
