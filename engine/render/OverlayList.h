// OverlayList: the screen-space draw list for what is drawn after the world: the UI canvas, ad overlays,
// developer labels. A system registers a pass with RenderSystem::AddOverlayPass(order, fn); on every
// rendered frame, once the world is drawn, passes run in ascending order (ties in registration order),
// each appending quads that are drawn in the order they were added, over the world and earlier passes.
//
// Coordinates are screen pixels (origin bottom-left, y up; Screen::width() × Screen::height()).
// Textures are held by pointer: keep them alive until the pass returns (they are drawn right after it).
// Clip rectangles nest (each push intersects the current one); a pass ends with every clip popped.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rasterizer.h"

class OverlayList {
  public:
    struct Item {
        ScreenQuad quad;
        bool clipped = false;
        RectInt clip;  // when clipped; an empty clip hides the quad
    };

    void Add(const ScreenQuad& quad);
    // An axis-aligned rectangle of solid colour.
    void AddRect(Rect screen, Color color);
    // `source` texels of `texture` stretched over `screen`, multiplied by `tint`.
    void AddImage(const Texture* texture, Rect source, Rect screen, Color tint = Color::white());
    void PushClip(RectInt clip);
    void PopClip();

    const std::vector<Item>& items() const { return items_; }
    void Clear();
    // Ends any clip a pass left pushed.
    void ResetClip() { clips_.clear(); }

  private:
    std::vector<Item> items_;
    std::vector<RectInt> clips_;
};
