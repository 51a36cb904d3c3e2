/*
 * Checks the camera's conversions between world, viewport and screen, its screen matrix, and which
 * camera Camera::main returns. The fixture fixes the render target at 100 × 200 pixels, and the
 * expected numbers rest on that size. MakeCamera builds a camera with a given position, half
 * height and tag, and the tests compare its answers with values worked out by hand or with each
 * other.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class CameraTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because the next line already uses the engine.
        HeadlessFixture::SetUp();
        engine->System<RenderSystem>().SetTargetSize(100, 200);
    }
    // The tag is set after the camera component exists, so Camera::main has to go by the current
    // tag, not the one at creation.
    Camera* MakeCamera(Vector3 at, float size, const std::string& tag = "MainCamera") {
        auto* cam = MakeWith<Camera>("Camera");
        cam->gameObject()->tag = tag;
        cam->transform()->SetPosition(at);
        cam->orthographicSize = size;
        return cam;
    }
};

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}
}  // namespace

TEST_F(CameraTest, ConversionsBetweenWorldViewportAndScreen) {
    // 100 × 200 pixels, half height 1 world unit: the view is 1 × 2 units around (2, 3).
    Camera* cam = MakeCamera({2, 3, -10}, 1.f);
    // An ASSERT, since with another target size the pixel figures below would mean nothing.
    ASSERT_EQ(Screen::width(), 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    struct Case {
        const char* what;
        Vector3 world, viewport, screen;
    };
    // "quarter" traced: x is (1.75 - 2) / 1 + 0.5 = 0.25, or 25 of 100 pixels; y is (3.5 - 3) / 2
    // + 0.5 = 0.75, or 150 of 200. The third component is the distance from the camera, 5 - (-10)
    // = 15, which the way back needs to recover the world z.
    const Case cases[] = {
        {"centre", {2, 3, 0}, {0.5f, 0.5f, 10}, {50, 100, 10}},
        {"bottom left", {1.5f, 2, 0}, {0, 0, 10}, {0, 0, 10}},
        {"top right", {2.5f, 4, 0}, {1, 1, 10}, {100, 200, 10}},
        {"off screen", {3.5f, 1, -10}, {2, -0.5f, 0}, {200, -100, 0}},
        {"quarter", {1.75f, 3.5f, 5}, {0.25f, 0.75f, 15}, {25, 150, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, c.what);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, c.what);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world, c.what);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
        ExpectNear(cam->ScreenToViewportPoint(c.screen), c.viewport, c.what);
        ExpectNear(cam->ViewportToScreenPoint(c.viewport), c.screen, c.what);
    }
    Bounds view = cam->viewBounds();
    ExpectNear(view.min(), {1.5f, 2, -10}, "view min");
    ExpectNear(view.max(), {2.5f, 4, -10}, "view max");
}

TEST_F(CameraTest, ScreenMatrixAgreesWithThePointConversion) {
    Camera* cam = MakeCamera({-1, 0.5f, -10}, 2.5f);
    Matrix2D m = cam->WorldToScreenMatrix(100, 200);
    // The view is 5 units high, so 200 / 5 = 40 pixels per unit: world (0, 0) lands at (1 × 40 +
    // 50, -0.5 × 40 + 100) = (90, 80).
    for (Vector2 w : {Vector2{0, 0}, Vector2{-1.3f, 2.2f}, Vector2{4, -3}}) {
        Vector3 s = cam->WorldToScreenPoint(w);
        Vector2 p = m.MultiplyPoint(w);
        EXPECT_NEAR(p.x, s.x, 1e-3f);
        EXPECT_NEAR(p.y, s.y, 1e-3f);
    }
}

TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({}, 5.f, "Untagged");
    // With no tagged camera live, an untagged one serves as fallback. It gives way once a tagged
    // one appears, although it was made earlier, and returns when both tagged ones are out.
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera({}, 5.f);
    Camera* second = MakeCamera({}, 5.f);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    Destroy(plain->gameObject());
    // The step lets the destruction take effect before main is read again.
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, NonPositiveSizeDoesNotDivideByZero) {
    // A half height of 0 would turn the conversion into a division by zero. The test asks only for
    // finite results, not for particular values.
    Camera* cam = MakeCamera({}, 0.f);
    Vector3 v = cam->WorldToViewportPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}
