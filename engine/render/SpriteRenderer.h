// SpriteRenderer: draws a sprite at its transform: the sprite's pivot at the position, its size
// (rect / pixelsPerUnit world units) scaled, turned and moved by the transform. flipX and flipY mirror the
// drawing about the pivot. `color` multiplies the texels (see Material.h for how the material joins in).
// No sprite: nothing is drawn and bounds are empty at the position.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // World-space box around the drawn sprite (after rotation and scale).
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) const override;

  private:
    void LocalCorners(Vector2 (&out)[4]) const;
};
