/*
 * Fits a root RectTransform to the window and finds the canvas that owns a transform. Fitting asks
 * the scaler for a factor, then writes scale, size and position so that canvas units times the
 * factor cover the screen in pixels. Enabling and disabling add the canvas to the UI system and
 * take it out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace UI {

// With the default reference, a 540 × 1920 screen gives min(0.5, 1) = 0.5, which makes the canvas
// 1080 × 3840 units. A zero-sized window or reference yields 1, so Fit can divide by the result.
float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    return s > 0.f ? s : 1.f;
}

Canvas* Canvas::Create(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasScaler>();
    Canvas* c = go->AddComponent<Canvas>();
    // The other two components are in place by now, so this fit finds both.
    c->Fit();
    return c;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::usable() const {
    return rectTransform() && !transform()->parent();
}

Vector2 Canvas::size() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->sizeDelta() : Vector2{};
}

void Canvas::Fit() {
    RectTransform* rt = rectTransform();
    // This also guards `rt`, since usable() is false without a RectTransform.
    if (!usable()) {
        if (!warned_)
            Log::Warning("Canvas '" + name() + "': not a root object with a RectTransform; ignored");
        warned_ = true;
        return;
    }
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float s = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.f;
    scaleFactor_ = s;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    if (rt->localScale() != Vector3{s, s, 1.f}) rt->SetLocalScale({s, s, 1.f});
    rt->SetSizeDelta(screen / s);
    // z is kept as it was; only x and y are centred.
    const Vector3 centre{screen.x / 2, screen.y / 2, rt->localPosition().z};
    if (rt->localPosition() != centre) rt->SetLocalPosition(centre);
    if (rt->localRotation() != 0.f) rt->SetLocalRotation(0.f);
}

Canvas* Canvas::Of(const Transform* t) {
    if (!t) return nullptr;
    const Transform* root = t;
    while (root->parent()) root = root->parent();
    return root->gameObject()->GetComponent<Canvas>();
}

void Canvas::Awake() {
    Fit();
}

void Canvas::OnEnable() {
    UiSystem::Current().Add(this);
}

void Canvas::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (UiSystem* ui = e->FindSystem<UiSystem>()) ui->Remove(this);
}

}  // namespace UI
