// The scenery's motion: the scrolling texture, the drifting objects, the spinning light and the tint copy.
#include <gtest/gtest.h>

#include "core/anim/BackgroundAnim.h"
#include "core/anim/BackgroundObject.h"
#include "core/anim/ChangeColor.h"
#include "core/anim/LightRotate_UI.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

namespace {
constexpr float kDt = 1.f / 64.f;  // exact in a float, so sums below are exact

class BackgroundMotionTest : public HeadlessFixture {
  protected:
    // A drifter between start x `startX` and end x `endX`, placed at `x`, with a fixed speed.
    BackgroundObject* MakeDrifter(float x, float startX, float endX, float speed) {
        GameObject* group = MakeObject("Group");
        GameObject* start = MakeObject("Start", group);
        // Start, end and drifter are siblings under one group, so their local x values share one
        // frame and can be compared directly.
        start->transform()->SetLocalPosition({startX, 0.f, 0.f});
        GameObject* end = MakeObject("End", group);
        end->transform()->SetLocalPosition({endX, 0.f, 0.f});
        GameObject* go = MakeObject("Drifter", group);
        go->transform()->SetLocalPosition({x, 1.5f, 0.f});
        auto* drifter = go->AddComponent<BackgroundObject>();
        drifter->startTr = start->transform();
        drifter->endTr = end->transform();
        // With both bounds equal the random draw has a single outcome, which lets the tests
        // predict distances. The ends and the speed are filled in before the caller steps the
        // first frame, when the component starts using them.
        drifter->minSpeed = drifter->maxSpeed = speed;
        return drifter;
    }
    static float X(const Component* c) { return c->transform()->localPosition().x; }
};

TEST_F(BackgroundMotionTest, TheOffsetGrowsSidewaysByTheSpeedAndTheScaledFrameAndStaysLevel) {
    struct Case {
        Vector2 offset;
        float speed, dt;
        Vector2 next;
    };
    // The next x is x + speed * dt, so the first row gives 0 + 1.2 * 0.5 = 0.6 and a negative
    // speed scrolls the other way: 2 - 0.5 * 1 = 1.5.
    const Case cases[] = {
        {{0.f, 0.f}, 1.2f, 0.5f, {0.6f, 0.f}},
        {{3.f, 0.7f}, 1.f, 0.25f, {3.25f, 0.f}},  // the vertical offset is held at 0
        {{2.f, 0.f}, -0.5f, 1.f, {1.5f, 0.f}},
        {{2.f, 0.f}, 1.2f, 0.f, {2.f, 0.f}},  // paused
    };
    for (const Case& c : cases) {
        Vector2 next = BackgroundAnim::NextOffset(c.offset, c.speed, c.dt);
        EXPECT_FLOAT_EQ(next.x, c.next.x);
        EXPECT_FLOAT_EQ(next.y, c.next.y);
    }
}

TEST_F(BackgroundMotionTest, TheScrollMovesOnlyItsOwnMaterialAndStopsWhilePaused) {
    auto shared = Material::Create();
    GameObject* a = MakeObject("A");
    auto* ra = a->AddComponent<SpriteRenderer>();
    ra->SetSharedMaterial(shared);
    auto* scroll = a->AddComponent<BackgroundAnim>();
    scroll->scrollSpeed = 2.f;
    auto* rb = MakeObject("B")->AddComponent<SpriteRenderer>();
    rb->SetSharedMaterial(shared);
    Step(kDt);  // the first frame takes the material
    ASSERT_NE(scroll->thisMaterial(), nullptr);
    // The offset is compared with this reading and not with 0, because the frame that takes the
    // material may already have scrolled it.
    const float first = scroll->thisMaterial()->mainTextureOffset.x;
    for (int i = 0; i < 32; ++i) Step(kDt);
    // 32 frames of 1/64 s are half a second, and at a speed of 2 the offset grows by exactly 1.
    EXPECT_FLOAT_EQ(scroll->thisMaterial()->mainTextureOffset.x - first, 1.f);
    EXPECT_EQ(rb->sharedMaterial()->mainTextureOffset.x, 0.f) << "the shared material is left alone";
    Time::SetTimeScale(0.f);
    const float paused = scroll->thisMaterial()->mainTextureOffset.x;
    for (int i = 0; i < 10; ++i) Step(kDt);
    EXPECT_EQ(scroll->thisMaterial()->mainTextureOffset.x, paused);
    // The time scale is set through a static call and does not belong to this scene, so it goes
    // back to 1 before the test ends.
    Time::SetTimeScale(1.f);
}

TEST_F(BackgroundMotionTest, APassEndsWithinFourUnitsOfTheEnd) {
    struct Case {
        float x, endX;
        bool arrived;
    };
    // The limit of 4 is inclusive and counts on both sides of the end. With the end at -5, an x of
    // -8 is 3 past it and has arrived, while -9.5 is 4.5 past it and has not. A drifter that
    // overshot by more than 4 would therefore not be seen as arrived.
    const Case cases[] = {{10.f, 0.f, false}, {4.f, 0.f, true},   {4.001f, 0.f, false},
                          {-3.f, 0.f, true},  {-8.f, -5.f, true}, {-9.5f, -5.f, false}};
    for (const Case& c : cases) EXPECT_EQ(BackgroundObject::Arrived(c.x, c.endX), c.arrived) << c.x;
}

TEST_F(BackgroundMotionTest, ADrifterMovesLeftAtItsSpeedAndWrapsToTheStartKeepingItsHeight) {
    BackgroundObject* drifter = MakeDrifter(0.f, 6.f, -8.f, 2.f);
    Step(kDt);  // Start
    Step(kDt);  // the pass's first frame: the speed is drawn
    // Measuring starts after both opening frames, since the first of them does not move the
    // drifter and would shorten the distance.
    const float x0 = X(drifter);
    for (int i = 0; i < 32; ++i) Step(kDt);
    EXPECT_NEAR(x0 - X(drifter), 1.f, 1e-4f) << "2 units per second for half a second";
    // Within 4 units of -8 it jumps back to 6.
    ASSERT_TRUE(StepUntil([&] { return X(drifter) > 5.f; }, 5.f, kDt));
    // The drifter is near -1 by now and needs about 1.5 s more to reach -4, well inside the 5 s
    // limit. The wait ends on the frame of the jump, so x is exactly the start, with no overshoot
    // carried over.
    EXPECT_FLOAT_EQ(X(drifter), 6.f);
    EXPECT_FLOAT_EQ(drifter->transform()->localPosition().y, 1.5f);
    // And drifts on from there.
    Advance(0.25f, kDt);
    EXPECT_LT(X(drifter), 6.f);
}

TEST_F(BackgroundMotionTest, ADrifterPlacedNearItsEndJumpsToTheStartAfterOneFrame) {
    // At -6 the drifter is 2 units from its end at -8, so it counts as arrived before it has moved
    // at all.
    BackgroundObject* drifter = MakeDrifter(-6.f, 6.f, -8.f, 1.f);
    Step(kDt);  // Start: the pass waits a frame
    EXPECT_FLOAT_EQ(X(drifter), -6.f);
    Step(kDt);
    EXPECT_FLOAT_EQ(X(drifter), 6.f);
}

TEST_F(BackgroundMotionTest, ADrifterStopsForGoodOnceDeactivatedAndStandsStillWhilePaused) {
    BackgroundObject* drifter = MakeDrifter(0.f, 6.f, -8.f, 2.f);
    Advance(0.25f, kDt);
    Time::SetTimeScale(0.f);
    const float paused = X(drifter);
    Advance(0.25f, kDt);
    EXPECT_EQ(X(drifter), paused);
    Time::SetTimeScale(1.f);
    drifter->gameObject()->SetActive(false);
    drifter->gameObject()->SetActive(true);
    // Read after the reactivation, so a jump made by activating would not be mistaken for drift. A
    // restarted drift would cover 2 * 0.5 = 1 unit in the time that follows.
    const float back = X(drifter);
    Advance(0.5f, kDt);
    EXPECT_EQ(X(drifter), back) << "the drift is not restarted";
}

TEST_F(BackgroundMotionTest, ADrifterWithoutItsEndsStaysPut) {
    // Neither end is assigned here. The component has to log that and stay at 0 instead of reading
    // a null transform.
    auto* drifter = MakeWith<BackgroundObject>("Lonely");
    Advance(0.5f, kDt);
    EXPECT_EQ(X(drifter), 0.f);
    EXPECT_TRUE(Logged("has no start or end"));
}

TEST_F(BackgroundMotionTest, TheLightSpinsOnRealTimeAlsoWhilePaused) {
    auto* light = MakeWith<LightRotate_UI>("Light");
    light->lightRotateSpeed = 40.f;
    Time::SetTimeScale(0.f);
    // 16 frames of 1/64 s are a quarter of a second, and 40 degrees per second turn that into 10.
    // With the time scale at 0, scaled time would leave the rotation at 0.
    for (int i = 0; i < 16; ++i) Step(kDt);
    EXPECT_NEAR(light->transform()->localRotation(), 10.f, 1e-4f);
    Time::SetTimeScale(1.f);
}

TEST_F(BackgroundMotionTest, TheTintIsCopiedIntoTheOriginColourOnEveryActivation) {
    GameObject* go = MakeObject("Piece");
    // Built inactive so that the colour is already set when the copying component first wakes.
    go->SetActive(false);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->color = Color(0.5f, 0.25f, 1.f, 1.f);
    go->AddComponent<ChangeColor>();
    go->SetActive(true);
    EXPECT_EQ(sr->material()->GetColor("_OriginColor"), sr->color);
    sr->color = Color::red();
    // The copy is tied to activation, so the object is switched off and on after the colour
    // change. A copy made only once, at the first wake, would still hold the old tint.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(sr->material()->GetColor("_OriginColor"), Color::red());
}
}  // namespace
