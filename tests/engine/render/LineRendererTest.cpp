/*
 * Checks a line renderer from its point list through to the pixels it draws. MakeLine gives a line
 * its points, one width and one colour; tests then override single fields and either read
 * positions and bounds back or capture a frame and sample it. In that frame 0.1 world units are 10
 * pixels, so the sampled pixels sit just inside or just outside the expected edges.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace {
class LineRendererTest : public RenderFixture {
  protected:
    LineRenderer* MakeLine(std::vector<Vector3> points, float width, Color color) {
        auto* line = MakeWith<LineRenderer>("Line");
        line->SetPositions(points);
        line->SetWidth(width);
        line->SetColor(color);
        return line;
    }
};
}  // namespace

TEST_F(LineRendererTest, PositionsAreSettableAndBounded) {
    auto* line = MakeWith<LineRenderer>("Bolt");
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 2, 0});
    // With three points the last valid index is 2, so this write must be logged and dropped.
    line->SetPosition(3, {9, 9, 0});
    EXPECT_TRUE(Logged("out of range"));
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 0}));
    EXPECT_EQ(line->GetPosition(-1), Vector3{});
    // Shrinking keeps the front of the list; point 0 was never set and so is still zero.
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}}));
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheTransform) {
    auto* line = MakeLine({{0, 0, 0}, {0, 1, 0}}, 0.1f, Color::white());
    line->useWorldSpace = false;
    line->transform()->SetPosition({2, 3, 0});
    // A turn of -90 degrees takes (0, 1) to (1, 0), and the move by (2, 3) then gives (3, 3).
    line->transform()->SetRotation(-90.f);
    auto w = line->WorldPositions();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NEAR(w[1].x, 3.f, 1e-5f);
    EXPECT_NEAR(w[1].y, 3.f, 1e-5f);
    line->useWorldSpace = true;
    EXPECT_EQ(line->WorldPositions()[1], (Vector3{0, 1, 0}));
    Bounds b = line->bounds();
    // Bounds reach half the width, 0.05, past the outermost points.
    EXPECT_NEAR(b.min().x, -0.05f, 1e-5f);
    EXPECT_NEAR(b.max().y, 1.05f, 1e-5f);
}

TEST_F(LineRendererTest, DrawsAStripOfItsWidthAndColours) {
    auto* line = MakeLine({{-0.3f, 0, 0}, {0, 0, 0}, {0.3f, 0.3f, 0}}, 0.1f, Color::red());
    line->endColor = Color::green();
    Image f = rs().CaptureFrame();
    // The first segment: x [20, 50), y [95, 105).
    Color32 start = At(f, 21, 100), mid = At(f, 45, 100);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.g, 60);
    EXPECT_GT(mid.g, start.g);
    EXPECT_EQ(At(f, 30, 106), kBackground);
    EXPECT_EQ(At(f, 30, 94), kBackground);
    // The end of the diagonal is green.
    Color32 end = At(f, 78, 128);
    EXPECT_GT(end.g, 200);
    EXPECT_LT(end.r, 60);

    // Widths change along the length: narrow at the end.
    line->SetPositions({{-0.4f, 0, 0}, {0.4f, 0, 0}});
    line->startWidth = 0.4f;
    line->endWidth = 0.f;
    f = rs().CaptureFrame();
    EXPECT_NE(At(f, 12, 118), kBackground);  // 18 pixels above the axis near the start
    EXPECT_EQ(At(f, 85, 118), kBackground);  // too narrow there
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
    MakeLine({{0, 0, 0}}, 0.5f, Color::red());
    // Two points in the same place make a line of no length, which must draw nothing either.
    MakeLine({{0.2f, 0.2f, 0}, {0.2f, 0.2f, 0}}, 0.5f, Color::red());
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 50, 100), kBackground);
    EXPECT_EQ(At(f, 70, 120), kBackground);
}

TEST_F(LineRendererTest, MaterialTextureIsStretchedAlongTheLine) {
    auto tex = Texture::Create(2, 1, Color32{255, 0, 0, 255});
    tex->SetPixel(1, 0, Color32{255, 255, 255, 255});
    tex->Apply();
    auto* line = MakeLine({{-0.2f, 0, 0}, {0.2f, 0, 0}}, 0.1f, Color::white());
    line->material()->mainTexture = tex;
    Image f = rs().CaptureFrame();
    // The line covers x 30 to 70, so each of the two texels fills 20 pixels: red up to 50, white
    // after it.
    EXPECT_EQ(At(f, 35, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(f, 65, 100), (Color32{255, 255, 255, 255}));
}
