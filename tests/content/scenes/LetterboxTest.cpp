// A target that is not 9:16 (a resized or fullscreen window) shows the 1080 × 1920 canvas and the field
// letterboxed: nothing is drawn beside the letterboxed picture, not even the panels parked off the canvas,
// and a tap where a button shows on the target clicks it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/ScriptedPointer.h"

namespace {

class LetterboxTest : public ContentFixture {
  protected:
    // Where a canvas element's centre shows on the target, in target pixels, the picture lying at `frame`.
    Vector2 OnTarget(const std::string& name, const RectInt& frame) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        auto* rt = go ? dynamic_cast<UI::RectTransform*>(go->transform()) : nullptr;
        if (!rt) return {};
        Vector3 c[4];
        rt->GetWorldCorners(c);  // screen pixels of the picture
        return {(c[0].x + c[2].x) / 2 + static_cast<float>(frame.x),
                (c[0].y + c[2].y) / 2 + static_cast<float>(frame.y)};
    }
    void Tap(Vector2 at) {
        ScriptedPointer pointer(*engine);
        pointer.Down(at);
        Step();
        pointer.Up(at);
        Step();
    }
};

TEST_F(LetterboxTest, ANonPortraitTargetShowsTheCanvasLetterboxedAndTapsFollowIt) {
    struct Case {
        int width, height;
        RectInt frame;  // the letterboxed picture: 9:16, as large as fits, centred
    } cases[] = {
        {800, 960, {130, 0, 540, 960}},   // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        RenderSystem& render = engine->System<RenderSystem>();
        render.SetTargetSize(c.width, c.height);
        LoadMainAsReturningPlayer();
        Advance(2.f);  // the lobby has slid in
        const RectInt& frame = c.frame;
        EXPECT_EQ(render.frameRect().x, frame.x);
        EXPECT_EQ(render.frameRect().y, frame.y);
        EXPECT_EQ(Screen::width(), c.frame.width);
        EXPECT_EQ(Screen::height(), c.frame.height);
        EXPECT_FLOAT_EQ(Camera::main()->aspect(), 9.f / 16.f) << "the field keeps its framing";

        // The shop's button, tapped where it shows, opens the shop and its panels slide in.
        auto* shop = GameObject::Find("ShopButton")->GetComponent<UI::Button>();
        ASSERT_NE(shop, nullptr);
        int clicks = 0;
        shop->onClick.Add([&] { ++clicks; });
        Tap(OnTarget("ShopButton", frame));
        EXPECT_EQ(clicks, 1);
        Advance(1.5f);

        Image shown = render.CaptureFrame();
        ASSERT_EQ(shown.width(), c.width);
        ASSERT_EQ(shown.height(), c.height);
        int besides = 0, inside = 0;
        const Color32 black{0, 0, 0, 255};
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool in = x >= frame.x && x < frame.xMax() && y >= frame.y && y < frame.yMax();
                const Color32 p = shown.GetPixel(x, y);
                const bool isBlack = p.r == black.r && p.g == black.g && p.b == black.b;
                if (!in) besides += isBlack ? 0 : 1;
                if (in) inside += isBlack ? 0 : 1;
            }
        EXPECT_EQ(besides, 0) << "pixels drawn beside the letterboxed picture";
        EXPECT_GT(inside, frame.width * frame.height / 2) << "the picture itself is drawn";
    }
}

}  // namespace
