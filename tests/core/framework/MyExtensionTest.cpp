/*
 * Exercises the static helpers for angles, rounding, weighted random picks, pixel rotation and
 * pointer picking. Most tests run a table of inputs and expected results through one helper. The
 * weighted picks draw from the shared Random state, which one test seeds to reach an exact edge.
 * The pointer test needs a camera, a collider and stepped frames. Angles are in degrees, but their
 * zero direction and turning sense differ from helper to helper.
 */
#include "core/framework/MyExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/stage/PlanetStageGroup.h"  // Vector2Int
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"

using Extension::MyExtension;

namespace {
class MyExtensionTest : public HeadlessFixture {};

// With this seed the first float draw of Random is exactly the top of its inclusive range.
constexpr uint64_t kSeedDrawingTheMaximum = 8280086;
}  // namespace

TEST_F(MyExtensionTest, GetAngleIsClockwiseFromUp) {
    struct Case {
        Vector2 start, end;
        float angle;
    };
    // The direction is end minus start, so {1,1} to {0,2} points up and left, which is 315
    // clockwise from up.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 90.f}, {{0, 0}, {0, -1}, 180.f}, {{0, 0}, {-1, 0}, 270.f}, {{0, 0}, {0, 1}, 0.f},
        {{0, 0}, {1, 1}, 45.f}, {{2, 3}, {2, 1}, 180.f},  {{1, 1}, {0, 2}, 315.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(MyExtension::GetAngle(c.start, c.end), c.angle, 1e-3f);

    // The raw angle is a tiny negative number. Adding 360 to it in float rounds to exactly 360,
    // which would fall outside the half-open range [0, 360).
    float almostUp = MyExtension::GetAngle({0, 0}, {-1e-9f, 1});
    EXPECT_GE(almostUp, 0.f);
    EXPECT_LT(almostUp, 360.f);
}

TEST_F(MyExtensionTest, RotateAndRotationFromDir) {
    struct Case {
        Vector2 v;
        float angle;
        Vector2 expected;
    };
    // Positive angles turn counter-clockwise here, the opposite of GetAngle.
    const Case cases[] = {
        {{1, 0}, 90.f, {0, 1}}, {{1, 0}, -90.f, {0, -1}}, {{0, 2}, 180.f, {0, -2}}, {{1, 1}, 0.f, {1, 1}}};
    for (const Case& c : cases) {
        Vector2 r = MyExtension::Rotate(c.v, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    }
    // This angle is measured counter-clockwise from the x axis, so up is 90. The z part is
    // ignored, as the 5 in the last case shows.
    EXPECT_NEAR(MyExtension::RotationFromDir({0, 1, 0}), 90.f, 1e-4f);
    EXPECT_NEAR(MyExtension::RotationFromDir({-1, 0, 0}), 180.f, 1e-4f);
    EXPECT_NEAR(MyExtension::RotationFromDir({1, -1, 5}), -45.f, 1e-4f);
}

TEST_F(MyExtensionTest, RoundTiesGoToTheEvenNeighbour) {
    struct Case {
        float v;
        int places;
        float expected;
    };
    // 1.25 and 1.75 are exact in binary, so they are true ties: 12.5 goes to 12 and 17.5 to 18.
    // Negative places round left of the point: 155 is 15.5 tens, which goes to 16 tens.
    const Case cases[] = {{1.25f, 1, 1.2f},   {1.75f, 1, 1.8f},   {2.5f, 0, 2.f},    {3.5f, 0, 4.f},
                          {-1.25f, 1, -1.2f}, {1.234f, 2, 1.23f}, {155.f, -1, 160.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        Vector3 r3 = MyExtension::Round(Vector3{c.v, -c.v, c.v}, c.places);
        EXPECT_FLOAT_EQ(r3.x, c.expected);
        // Negating the input must only negate the result, so ties do not lean up or down.
        EXPECT_FLOAT_EQ(r3.y, -c.expected);
        EXPECT_FLOAT_EQ(r3.z, c.expected);
        Vector2 r2 = MyExtension::Round(Vector2{c.v, c.v}, c.places);
        EXPECT_FLOAT_EQ(r2.x, c.expected);
        EXPECT_FLOAT_EQ(r2.y, c.expected);
    }
}

TEST_F(MyExtensionTest, WeightedPickWithoutPositiveWeightsYieldsNothing) {
    const std::vector<std::vector<float>> tables = {{}, {0, 0, 0}, {-3, 0}};
    // An empty optional, not index 0, reports that nothing could be picked; callers have to test
    // it before dereferencing.
    for (const auto& t : tables) EXPECT_FALSE(MyExtension::GetRandomIndex(t).has_value());
}

TEST_F(MyExtensionTest, WeightedPickOnlyLandsOnPositiveWeights) {
    const std::vector<float> single{0, 5, 0};
    // A negative weight counts as nothing. Summed in, it would make the total -3 and spoil the
    // draw.
    const std::vector<float> withNegative{-5, 0, 2};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(MyExtension::GetRandomIndex(single), 1);
        EXPECT_EQ(MyExtension::GetRandomIndex(withNegative), 2);
    }
}

TEST_F(MyExtensionTest, WeightedPickFollowsTheWeights) {
    const std::vector<float> weights{1, 3};
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) ++counts[*MyExtension::GetRandomIndex(weights)];
    // The expected share is 3 / (1 + 3) = 0.75. Over 4000 draws its standard deviation is about
    // 0.007, so the tolerance is over four times that.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST_F(MyExtensionTest, WeightedPickAtTheTopOfTheDrawStillPicks) {
    Random::InitState(kSeedDrawingTheMaximum);
    ASSERT_EQ(Random::Range(0.f, 2.f), 2.f);
    // The check above used up the first draw, so the seed is set again for the pick to receive the
    // same one.
    Random::InitState(kSeedDrawingTheMaximum);
    // The draw equals the whole total of 2. It must land on the last positive weight, neither
    // running off the end nor reaching the zero weight at index 2.
    EXPECT_EQ(MyExtension::GetRandomIndex(std::vector<float>{1, 1, 0}), 1);
}

TEST_F(MyExtensionTest, RotatePixelTurnsAboutTheTextureCentreAndTruncates) {
    Texture texture(9, 6);  // centre (4, 3): halves are whole numbers
    struct Case {
        Vector2Int pixel;
        float angle;
        Vector2Int turned;
    };
    // With y up, positive angles turn clockwise, unlike Rotate: at 90 the offset (2, 0) becomes
    // (0, -2). Pixels outside the texture are accepted and results are not clamped, as the last
    // row shows.
    const Case cases[] = {
        {{4, 3}, 37.f, {4, 3}},     // the centre stays
        {{6, 3}, 0.f, {6, 3}},      //
        {{6, 3}, 90.f, {4, 1}},     // x' = cos·dx + sin·dy + cx, y' = cos·dy − sin·dx + cy
        {{6, 3}, -90.f, {4, 5}},    //
        {{6, 3}, 180.f, {2, 3}},    //
        {{5, 4}, 30.f, {5, 3}},     // (5.37, 3.37)
        {{3, 2}, 30.f, {2, 2}},     // (2.63, 2.63)
        {{4, -6}, 60.f, {-3, -1}},  // (-3.79, -1.5): towards zero, not down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Vector2Int got = MyExtension::RotatePixel(c.pixel, c.angle, texture);
        EXPECT_EQ(got, c.turned) << got.x << ", " << got.y;
    }
}

TEST_F(MyExtensionTest, StartRayFindsTheColliderUnderThePointer) {
    GameObject* cam = MakeObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    GameObject* target = MakeObject("Target");
    target->transform()->SetPosition({2, 1, 0});
    target->AddComponent<CircleCollider2D>()->radius = 0.5f;

    ScriptedPointer pointer(*engine);
    // The point is about 0.22 from the circle's centre, inside its radius of 0.5. The later point
    // at (-3, 0) is far outside.
    pointer.DownAt({2.2f, 1.1f});
    Step();
    EXPECT_EQ(MyExtension::StartRay(camera), target);
    pointer.MoveTo({-3.f, 0.f});
    Step();
    EXPECT_EQ(MyExtension::StartRay(camera), nullptr);
    EXPECT_EQ(MyExtension::StartRay(nullptr), nullptr);
}
