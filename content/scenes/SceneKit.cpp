/*
 * Builds scene objects from code and hands back their components. MakeRect does all UI placement:
 * it creates the GameObject under its parent, adds the RectTransform and applies the Placement,
 * and MakeImage and MakeText then add their graphic to that same object. The functions keep no
 * state between calls, so callers may use them in whatever order suits the parenting.
 */
#include "content/scenes/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SceneKit {

Camera* MakeCamera(Color background, float orthographicSize) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = go->AddComponent<Camera>();
    camera->backgroundColor = background;
    camera->orthographicSize = orthographicSize;
    return camera;
}

UI::Canvas* MakeCanvas(const std::string& name) {
    return UI::Canvas::Create(name);
}

UI::RectTransform* MakeRect(const std::string& name, Transform* parent, const Placement& at) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UI::RectTransform>();
    // Stretching ignores at.anchor, and a size of (0, 0) then fits the parent exactly. Otherwise
    // both anchors meet in one point, so the size is the element's own width and height.
    if (at.stretch)
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    else
        rect->SetAnchors(at.anchor, at.anchor);
    rect->SetPivot(at.pivot);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.position);
    return rect;
}

UI::Image* MakeImage(const std::string& name, Transform* parent, const Placement& at, Color color,
                     std::shared_ptr<Sprite> sprite) {
    auto* image = MakeRect(name, parent, at)->gameObject()->AddComponent<UI::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

UI::Text* MakeText(const std::string& name, Transform* parent, const Placement& at, const std::string& text,
                   int fontSize, Color color, UI::TextAnchor alignment) {
    auto* label = MakeRect(name, parent, at)->gameObject()->AddComponent<UI::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Labels usually lie over a button's plate; as a raycast target the text would catch the tap
    // meant for the button.
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture) {
    return Sprite::Create(std::move(texture), 100.f);
}

}  // namespace SceneKit
