/*
 * Finds the renderer once, then moves its material's offset on every frame; the offset itself is
 * the only scroll state.
 */
#include "core/anim/BackgroundAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// At speed 1.2, a frame of 0.02 s adds 0.024 to x; y is reset to 0.
Vector2 BackgroundAnim::NextOffset(Vector2 offset, float scrollSpeed, float dt) {
    return {offset.x + scrollSpeed * dt, 0.f};
}

Material* BackgroundAnim::thisMaterial() const {
    return renderer_ ? renderer_->material() : nullptr;
}

void BackgroundAnim::Start() {
    renderer_ = GetComponent<Renderer>();
}

void BackgroundAnim::Update() {
    if (Material* m = thisMaterial())
        m->mainTextureOffset = NextOffset(m->mainTextureOffset, scrollSpeed, Time::deltaTime());
}
