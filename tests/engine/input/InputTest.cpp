/*
 * Tests how pointer events become the per-frame state that game code reads through Input. A
 * scripted pointer or a parsed script supplies the events, a Step samples them, and the tests
 * compare the down, held and up flags and the position. Listeners on the input system can capture
 * a press before game code sees it.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"

namespace {
class InputTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // An orthographic size of 1 spans two units over 200 pixels, so one unit is 100 pixels.
        // With the camera at (1, 1), that point is the middle of the screen, pixel (50, 100).
        engine->System<RenderSystem>().SetTargetSize(100, 200);
        auto* cam = MakeWith<Camera>("Main Camera");
        cam->orthographicSize = 1.f;
        cam->transform()->SetPosition({1, 1, -10});
        pointer = std::make_unique<ScriptedPointer>(*engine);
    }
    struct Edges {
        bool down, held, up;
        bool operator==(const Edges&) const = default;
    };
    static Edges Now() { return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp()}; }
    std::unique_ptr<ScriptedPointer> pointer;
};

// Records what game code sees in Update.
struct Watcher : Component {
    std::vector<std::pair<bool, bool>> seen;  // (down, up) per frame
    void Update() override { seen.emplace_back(Input::GetPointerDown(), Input::GetPointerUp()); }
};
}  // namespace

TEST_F(InputTest, PressHoldAndReleaseEachShowForOneFrame) {
    pointer->Down({10, 20});
    Step();
    EXPECT_EQ(Now(), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 20}));
    pointer->Move({30, 40});
    Step();
    EXPECT_EQ(Now(), (Edges{false, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
    pointer->Up({35, 45});
    Step();
    EXPECT_EQ(Now(), (Edges{false, false, true}));
    Step();
    EXPECT_EQ(Now(), (Edges{false, false, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{35, 45}));
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenOverTwo) {
    auto* w = MakeWith<Watcher>();
    pointer->Down({10, 20});
    pointer->Up({10, 20});
    pointer->Down({50, 60});
    // The three queued events are spread out so that no frame holds both edges: press, release,
    // second press, then a frame in which it is only held.
    Step();
    Step();
    Step();
    Step();
    ASSERT_EQ(w->seen.size(), 4u);
    EXPECT_EQ(w->seen[0], std::make_pair(true, false));
    EXPECT_EQ(w->seen[1], std::make_pair(false, true));
    EXPECT_EQ(w->seen[2], std::make_pair(true, false));  // the second press, a frame later
    EXPECT_EQ(w->seen[3], std::make_pair(false, false));
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{50, 60}));
}

TEST_F(InputTest, WorldPositionGoesThroughTheMainCamera) {
    pointer->DownAt({1.25f, 0.5f});
    Step();
    // 0.25 units right of the camera is 50 + 25 = 75, and half a unit below it is 100 - 50 = 50.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{75, 50}));
    Vector3 w = Input::PointerWorldPosition();
    EXPECT_NEAR(w.x, 1.25f, 1e-5f);
    EXPECT_NEAR(w.y, 0.5f, 1e-5f);
    EXPECT_EQ(w.z, 0.f);
}

TEST_F(InputTest, ACapturedPressNeverReachesThePlayField) {
    auto& input = engine->System<InputSystem>();
    bool take = true;
    auto c = input.sampled().Add([&] {
        if (take && input.pointer().down) input.CapturePointer();
    });
    pointer->Down({10, 10});
    Step();
    EXPECT_EQ(Now(), (Edges{false, false, false}));
    EXPECT_TRUE(Input::pointerCaptured());
    // The input system still knows the pointer is held; the capture hides it only from Input.
    EXPECT_TRUE(input.pointer().held);
    pointer->Up({10, 10});
    Step();
    // The release of a captured press is hidden too, or game code would see an up without a down.
    EXPECT_FALSE(Input::GetPointerUp());
    take = false;
    pointer->Down({10, 10});
    Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FALSE(Input::pointerCaptured());
    // The callback refers to local variables of this test, so it is disconnected before they go.
    c.Disconnect();
}

TEST_F(InputTest, AScriptPlaysAtItsTimes) {
    auto script = PointerScript::Parse("0.25 down 540 960\n0.5 move 1080 960\n0.75 up 1080 960\n");
    ASSERT_TRUE(script);
    engine->System<InputSystem>().SetScript(std::move(*script));
    // A sixteenth is exact in binary, so the frame times add up to 0.25 and 0.75 without rounding
    // and each event falls on a known frame.
    const float dt = 1.f / 16.f;
    Advance(0.25f - dt, dt);
    EXPECT_FALSE(Input::GetPointer());
    Step(dt);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{50, 100}));
    Advance(0.125f, dt);  // halfway through the glide
    // The time is now 0.375, midway between the press at 0.25 and the move at 0.5, so x is midway
    // between 50 and 100.
    EXPECT_NEAR(Input::pointerPosition().x, 75.f, 1e-3f);
    Advance(0.375f, dt);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 100}));
}
