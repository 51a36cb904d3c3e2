// Renderer: the base of everything drawn in the world (sprites, lines, particles, and renderers other
// parts of the game derive for themselves). While active and enabled it is listed with the RenderSystem,
// which draws the list back to front: by sorting layer order (SortingLayers), then sortingOrder, then
// creation (older first). Position z does not sort.
//
// Materials: every renderer starts on Material::Default(); sharedMaterial() is what it draws with;
// material() gives this renderer its own copy on first use (later changes touch only this renderer).
// Draw runs only inside RenderSystem's drawing; bounds() is world units and valid at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Material* material();
    Material* sharedMaterial() const { return material_.get(); }
    // Shares `material` (null goes back to the default) and drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    virtual Bounds bounds() const = 0;
    virtual void Draw(DrawContext& ctx) const = 0;

    uint64_t creationIndex() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The tint and flash of a renderer colour under this renderer's material.
    DrawColors Colors(Color rendererColor) const { return DrawColors::Resolve(rendererColor, *material_); }

  private:
    friend class RenderSystem;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    uint64_t serial_;
    int listIndex_ = -1;
};
