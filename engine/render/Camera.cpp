/*
 * Converts between world, viewport and screen space for an orthographic view, and registers the
 * camera with the render system while it is enabled. Viewport space is the middle step:
 * world-to-screen and back are chained through it. The static lookups read the render system's
 * camera list and cope with there being no engine or render system.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

Camera* Camera::main() {
    Engine* e = Engine::TryCurrent();
    auto* rs = e ? e->FindSystem<RenderSystem>() : nullptr;
    if (!rs) return nullptr;
    const auto& all = rs->cameras();
    for (Camera* c : all)
        if (c->CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::allCameras() {
    Engine* e = Engine::TryCurrent();
    auto* rs = e ? e->FindSystem<RenderSystem>() : nullptr;
    return rs ? rs->cameras() : std::vector<Camera*>{};
}

namespace {
// A size of 0 or less would divide by zero; such a camera sees a tiny view instead.
float HalfHeight(float size) {
    return std::max(size, 1e-4f);
}
}  // namespace

// The engine may already be gone when a camera is destroyed, hence TryCurrent and the null checks.
Camera::~Camera() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* rs = e->FindSystem<RenderSystem>()) rs->RemoveCamera(this);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
// Cast before dividing: 1920 / 1080 as ints would give 1 instead of about 1.78.
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Bounds Camera::viewBounds() const {
    Vector3 p = transform()->position();
    return {p, {HalfHeight(orthographicSize) * aspect(), HalfHeight(orthographicSize), 0.f}};
}

// With size 5 and aspect 2 the view is 20 by 10, so a point 5 units right of the camera gets x = 5
// / 20 + 0.5 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 p = transform()->position();
    float h = 2.f * HalfHeight(orthographicSize), wd = h * aspect();
    return {(w.x - p.x) / wd + 0.5f, (w.y - p.y) / h + 0.5f, w.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 p = transform()->position();
    float h = 2.f * HalfHeight(orthographicSize), wd = h * aspect();
    return {p.x + (v.x - 0.5f) * wd, p.y + (v.y - 0.5f) * h, p.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

// Uses the target's size, not the screen's. Size 5 and height 1000 give 100 pixels per unit; with
// width 1600 and the camera at x = 2 the offset is 800 - 200 = 600, so world x = 2 lands on 800,
// the centre.
Matrix2D Camera::WorldToScreenMatrix(int width, int height) const {
    Vector3 p = transform()->position();
    float scale = static_cast<float>(height) / (2.f * HalfHeight(orthographicSize));
    return {scale, 0.f, 0.f, scale, width * 0.5f - p.x * scale, height * 0.5f - p.y * scale};
}

void Camera::OnEnable() {
    Engine::Current().System<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->RemoveCamera(this);
}
