// A headless scene for drawing tests: a 100 × 200 frame and a main camera of half height 1 at the origin,
// so world (x, y) lands on screen pixel (50 + 100x, 100 + 100y) and a texel at 100 pixels per unit is one
// screen pixel. The background is pure blue.
#pragma once

#include <memory>
#include <ostream>
#include <sstream>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

class RenderFixture : public HeadlessFixture {
  protected:
    static constexpr Color32 kBackground{0, 0, 255, 255};

    void SetUp() override {
        HeadlessFixture::SetUp();
        SortingLayers::Reset();
        rs().SetTargetSize(100, 200);
        camera = MakeWith<Camera>("Main Camera");
        camera->gameObject()->tag = "MainCamera";
        camera->orthographicSize = 1.f;
        camera->backgroundColor = Color::blue();
        camera->transform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SortingLayers::Reset();
    }

    RenderSystem& rs() { return engine->System<RenderSystem>(); }

    // A sprite of a w × h texture filled with `fill`, pivot at its centre, at `at`.
    SpriteRenderer* MakeSprite(const std::string& name, Color32 fill, int w, int h, Vector2 at) {
        auto* sr = MakeWith<SpriteRenderer>(name);
        sr->sprite = Sprite::Create(Texture::Create(w, h, fill));
        sr->transform()->SetPosition(at);
        return sr;
    }

    static Color32 At(const Image& frame, int x, int y) { return frame.GetPixel(x, y); }

    Camera* camera = nullptr;
};

inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Channels within 1 of each other (rounding of blends).
inline ::testing::AssertionResult Near(Color32 got, Color32 want) {
    auto close = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "got ";
    PrintTo(got, &text);
    text << ", want ";
    PrintTo(want, &text);
    return ::testing::AssertionFailure() << text.str();
}
