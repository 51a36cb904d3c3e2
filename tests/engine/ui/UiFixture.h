// A headless UI scene: a 1080 × 1920 frame, so the canvas scale is 1 and canvas units are screen pixels,
// a canvas fitted to it, a camera clearing to black, a scripted pointer, and helpers that place elements by
// their screen rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"

class UiFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine->System<RenderSystem>().SetTargetSize(1080, 1920);
        canvas = UI::Canvas::Create();
        auto* cam = MakeWith<Camera>("Main Camera");
        cam->gameObject()->tag = "MainCamera";
        cam->backgroundColor = Color::black();
        cam->transform()->SetPosition({0, 0, -10});
        pointer = std::make_unique<ScriptedPointer>(*engine);
    }

    UI::RectTransform* root() const { return canvas->rectTransform(); }

    // An element anchored and pivoted at its parent's bottom-left corner, so that under the canvas its
    // rectangle covers screen pixels [x, x + width) × [y, y + height).
    UI::RectTransform* MakeRect(const std::string& name, Rect r, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : root());
        auto* rt = go->AddComponent<UI::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return rt;
    }
    template <class T>
    T* MakeGraphic(const std::string& name, Rect r, Transform* parent = nullptr) {
        return MakeRect(name, r, parent)->gameObject()->template AddComponent<T>();
    }
    UI::Image* MakeImage(const std::string& name, Rect r, Color color, Transform* parent = nullptr) {
        auto* img = MakeGraphic<UI::Image>(name, r, parent);
        img->color = color;
        return img;
    }

    // The frame drawn now.
    ::Image Capture() { return engine->System<RenderSystem>().CaptureFrame(); }

    // A press and release at a screen point over two frames.
    void Tap(Vector2 at) {
        pointer->Down(at);
        Step();
        pointer->Up(at);
        Step();
    }

    UI::Canvas* canvas = nullptr;
    std::unique_ptr<ScriptedPointer> pointer;
};
