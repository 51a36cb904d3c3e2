// RawImage: a texture (a downloaded picture, a generated one) stretched over its RectTransform, with no
// sprite. uvRect picks the part shown, normalised over the texture; parts outside 0..1 repeat. Without a
// texture it draws a solid rectangle of its colour.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace UI {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    // Sizes the RectTransform to the texture's texels.
    void SetNativeSize();

    void Draw(GraphicDrawContext& ctx) const override;
};

}  // namespace UI
