// SceneKit: the few pieces every scene builder lays out: the main camera, the screen canvas and plain UI
// elements (rectangles, images, texts) placed in canvas units of the 1080 × 1920 reference. Call them from
// scene builders and templates; each returns the new component, already parented.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextBlock.h"

class Camera;
class GameObject;
class Sprite;
class Texture;
class Transform;
namespace UI {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace UI

namespace SceneKit {

// Where a UI element sits in its parent: anchors (both at `anchor` unless stretched), pivot, position
// relative to the anchors, and size.
struct Placement {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0.f, 0.f};
    Vector2 size{100.f, 100.f};
    Vector2 pivot{0.5f, 0.5f};
    bool stretch = false;  // anchors (0, 0)-(1, 1): the element covers its parent, `size` added
};

// "Main Camera", tagged "MainCamera", at (0, 0, -10).
Camera* MakeCamera(Color background, float orthographicSize = 5.f);
UI::Canvas* MakeCanvas(const std::string& name = "Canvas");

UI::RectTransform* MakeRect(const std::string& name, Transform* parent, const Placement& at);
UI::Image* MakeImage(const std::string& name, Transform* parent, const Placement& at, Color color,
                     std::shared_ptr<Sprite> sprite = nullptr);
UI::Text* MakeText(const std::string& name, Transform* parent, const Placement& at, const std::string& text,
                   int fontSize, Color color, UI::TextAnchor alignment = UI::TextAnchor::MiddleCenter);

// A sprite over the whole texture, at the UI's 100 texels per unit.
std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture);

}  // namespace SceneKit
