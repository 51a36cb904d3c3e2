// DrawContext: what a Renderer's Draw gets during a rendered frame: the camera's world-to-screen map and the
// frame's quad list. Quads are drawn in the order they are added, after every renderer drawn before this one.
// A custom renderer (world-space text, for instance) derives from Renderer and adds quads here. Only valid
// inside RenderSystem's drawing; textures must outlive the frame.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"

// The colours a material gives a renderer's colour (see Material.h): multiply by tint, add flash.
struct DrawColors {
    Color tint = Color::white();
    Color flash = Color::clear();
    static DrawColors Resolve(Color rendererColor, const Material& material);
};

class DrawContext {
  public:
    DrawContext(std::vector<ScreenQuad>& quads, const Matrix2D& worldToScreen)
        : quads_(quads), worldToScreen_(worldToScreen) {}

    const Matrix2D& worldToScreen() const { return worldToScreen_; }
    // The quad whose corners are given in the local space of `localToWorld` (order as ScreenQuad).
    void DrawWorldQuad(const Matrix2D& localToWorld, const Vector2 (&localCorners)[4], ScreenQuad quad);
    // A quad already in screen pixels.
    void DrawScreenQuad(const ScreenQuad& quad) { quads_.push_back(quad); }

  private:
    std::vector<ScreenQuad>& quads_;
    Matrix2D worldToScreen_;
};
