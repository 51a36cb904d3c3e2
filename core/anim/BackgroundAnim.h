// BackgroundAnim: scrolls the main texture of its renderer's own material sideways, for the endless star
// fields behind the play field and the lobby. On its first frame it takes the renderer's material (its own
// copy); every frame the offset becomes (previous x + scrollSpeed × scaled frame time, 0), so it stands
// still while play is paused. The texture repeats, so the offset may grow without bound.
// Units: texture widths per second. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Material;
class Renderer;

class BackgroundAnim : public Component {
  public:
    float scrollSpeed = 1.2f;
    // The renderer's own material, once the first frame has taken it (null before, or without a renderer).
    Material* thisMaterial() const;

    // The offset one frame of `dt` seconds after `offset`.
    static Vector2 NextOffset(Vector2 offset, float scrollSpeed, float dt);

    void Start() override;
    void Update() override;

  private:
    Ref<Renderer> renderer_;
};
