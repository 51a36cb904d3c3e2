/*
 * Tests how a canvas fits its portrait reference size of 1080 × 1920 into the window and which
 * canvases the UI system accepts. The window size is changed on the render system, then the canvas
 * is refitted, either directly through Fit or by stepping a frame. Positions given in canvas units
 * are then compared in screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using UI::RectTransform;

namespace {
class CanvasTest : public UiFixture {};
}  // namespace

TEST_F(CanvasTest, ScalerFitsThePortraitReferenceIntoAnyWindow) {
    struct Case {
        int w, h;
        float scale;
        Vector2 size;  // canvas units
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the whole reference fits; the
    // other side gets extra units. For 1920 × 1080 that is 1080 / 1920 = 0.5625, and the width
    // becomes 1920 / 0.5625 = 3413.333.
    const Case cases[] = {
        {1080, 1920, 1.f, {1080, 1920}},           // the reference itself
        {540, 960, 0.5f, {1080, 1920}},            // the default window, halved
        {1920, 1080, 0.5625f, {3413.333f, 1920}},  // landscape: full height, wider canvas
        {1080, 2400, 1.f, {1080, 2400}},           // a tall phone: full width, taller canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine->System<RenderSystem>().SetTargetSize(c.w, c.h);
        canvas->Fit();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
        Vector3 corners[4];
        root()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 0.01f);  // the canvas covers the whole screen
        EXPECT_NEAR(corners[2].x, c.w, 0.01f);
        EXPECT_NEAR(corners[2].y, c.h, 0.01f);
    }
}

TEST_F(CanvasTest, EdgeAnchoredElementsFollowTheWindowEdges) {
    GameObject* go = GameObject::Create("Corner", root());
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors and pivot sit at the top-left, so the offset is measured from that corner: at scale
    // 0.5625 it is 11.25 pixels right and 22.5 down.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({20, -40});
    engine->System<RenderSystem>().SetTargetSize(1920, 1080);
    Step();  // the UI system fits the canvas in the frame's input phase
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 20 * 0.5625f, 1e-3f);  // top-left corner, in screen pixels
    EXPECT_NEAR(c[1].y, 1080 - 40 * 0.5625f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -40, 1e-3f);
}

TEST_F(CanvasTest, ACanvasBelowAnotherObjectIsIgnoredWithOneWarning) {
    GameObject* holder = MakeObject("Holder");
    GameObject* go = GameObject::Create("Nested", holder->transform());
    go->AddComponent<RectTransform>();
    auto* nested = go->AddComponent<UI::Canvas>();
    Step();
    // The second frame shows that the warning is not repeated.
    Step();
    EXPECT_FALSE(nested->usable());
    EXPECT_EQ(log().CountContaining("not a root object"), 1u);
    auto list = UI::UiSystem::Current().canvases();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], canvas);
}
