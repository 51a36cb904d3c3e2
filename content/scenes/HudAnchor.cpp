#include "content/scenes/HudAnchor.h"

#include "engine/render/Camera.h"

void HudAnchor::Follow() {
    Camera* camera = Camera::main();
    if (!element || !camera) return;
    // A screen-space canvas's world space is screen pixels.
    Vector3 world = camera->ScreenToWorldPoint(element->position());
    transform()->SetPosition({world.x, world.y, 0.f});
}
