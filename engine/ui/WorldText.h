// UI::WorldText: text drawn in the world, sorted with the sprites (a Renderer: sortingLayerName,
// sortingOrder), for damage numbers and labels over the play field. It sits at its transform: the block is
// placed around the position by `alignment` (MiddleCenter: centred on it) and turns and scales with it.
// fontSize is in world units (the em height); no wrapping. The letters are rasterized at the pixel size the
// camera shows them at, so a zoom re-rasterizes and a colour change does not. Colour tags as in UI::Text.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

namespace UI {

class WorldText : public Renderer {
  public:
    std::string text;
    float fontSize = 0.5f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool supportRichText = true;
    float lineSpacing = 1.f;
    Color color = Color::white();

    // World-space box around the text (measured at 100 pixels per unit until first drawn).
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) const override;

  private:
    TextBlock& Refresh(float pixelsPerUnit) const;
    mutable TextBlock block_;
    mutable float lastPpu_ = 100.f;
};

}  // namespace UI
