/*
 * Checks that a developer label is painted at the top-left of the screen, above the canvases, and
 * lasts only for the frame that asked for it. A component requests the label in Update, and the
 * test reads single pixels from a capture taken after the step.
 */
#include "engine/ui/DevLabel.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Font.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
constexpr const char* kBlock = "\xe2\x96\x88";
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A frame-rate style read-out: a label at the top-left corner, screen height × 2 / 50 pixels high.
struct ReadOut : Component {
    bool show = true;
    void Update() override {
        if (!show) return;
        const int h = Screen::height() * 2 / 50;
        DevLabel::Draw({0, 0, static_cast<float>(Screen::width()), static_cast<float>(h)},
                       std::string(kBlock) + kBlock, h, Color::white());
    }
};

class DevLabelTest : public UiFixture {};
}  // namespace

TEST_F(DevLabelTest, DrawsWhatWasAskedThisFrameAtTheTopLeft) {
    ASSERT_TRUE(Font::available());
    auto* r = MakeWith<ReadOut>();
    Step();
    ::Image f = Capture();  // between frames: the last frame's labels
    // Integer division gives 3840 / 50 = 76. Pixel rows count from the bottom, so 1920 - h / 2 is
    // the middle of the label, and 1920 - h - 20 lies 20 pixels below its lower edge.
    const int h = 1920 * 2 / 50;
    EXPECT_EQ(h, 76);
    EXPECT_EQ(f.GetPixel(10, 1920 - h / 2), kWhite);
    EXPECT_EQ(f.GetPixel(10, 1920 - h - 20), kBlack);
    EXPECT_EQ(f.GetPixel(500, 1920 - h / 2), kBlack);
    // Over every canvas.
    MakeImage("Cover", {0, 0, 1080, 1920}, Color::red());
    Step();
    EXPECT_EQ(Capture().GetPixel(10, 1920 - h / 2), kWhite);
    // Without a new request the label is gone in the next frame, and the red cover shows where it
    // was.
    r->show = false;
    Step();
    EXPECT_EQ(Capture().GetPixel(10, 1920 - h / 2), (Color32{255, 0, 0, 255}));
}
