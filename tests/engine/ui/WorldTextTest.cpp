/*
 * Checks that text placed in the world is drawn centred on its position, reports matching bounds,
 * and takes its turn among sprites by sorting order. One text is drawn, then a sprite is laid over
 * the same point, and the pixel there is read again after each change of order or alpha.
 */
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/render/RenderFixture.h"

using UI::WorldText;

namespace {
constexpr const char* kBlock = "\xe2\x96\x88";
class WorldTextTest : public RenderFixture {};
}  // namespace

// The render fixture maps world (x, y) to pixel (50 + 100x, 100 + 100y).
TEST_F(WorldTextTest, DrawsCentredOnItsPositionAndSortsWithSprites) {
    ASSERT_TRUE(UI::Font::available());
    auto* t = MakeWith<WorldText>("Damage");
    t->text = kBlock;
    t->fontSize = 0.4f;
    t->color = Color::red();
    t->transform()->SetPosition({0.2f, 0.3f, 0});
    Image f = rs().CaptureFrame();
    // World (0.2, 0.3) is pixel (50 + 20, 100 + 30). The next sample is 40 pixels to the left, one
    // full font size away.
    EXPECT_EQ(At(f, 70, 130), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(f, 30, 130), kBackground);
    const Bounds b = t->bounds();
    EXPECT_NEAR(b.center.x, 0.2f, 0.05f);
    EXPECT_NEAR(b.center.y, 0.3f, 0.05f);

    auto* sprite = MakeSprite("Over", {0, 255, 0, 255}, 20, 20, {0.2f, 0.3f});
    sprite->sortingOrder = 1;
    EXPECT_EQ(At(rs().CaptureFrame(), 70, 130), (Color32{0, 255, 0, 255}));
    // The text is now in front, so the sprite showing through is due to alpha alone; restoring
    // alpha proves the new order.
    t->sortingOrder = 2;
    t->color.a = 0.f;  // a faded number leaves the sprite showing
    EXPECT_EQ(At(rs().CaptureFrame(), 70, 130), (Color32{0, 255, 0, 255}));
    t->color.a = 1.f;
    EXPECT_EQ(At(rs().CaptureFrame(), 70, 130), (Color32{255, 0, 0, 255}));
}
