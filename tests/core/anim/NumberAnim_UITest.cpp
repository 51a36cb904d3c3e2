/*
 * Drives a counter that writes a rising number into a text, one frame at a time, and reads the
 * text back after each frame. A count climbs from start to end over its duration and then stays on
 * the exact end value. The counter runs one count at a time, so a newer request takes over from
 * the one under way.
 */
#include "core/anim/NumberAnim_UI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class NumberAnim_UITest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        text = MakeWith<UI::Text>("Counter");
        text->text = "-";
        counter = text->gameObject()->AddComponent<NumberAnim_UI>();
        counter->text = text;
    }
    // The text after each of `frames` frames.
    std::vector<std::string> Frames(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(text->text);
        }
        return out;
    }
    UI::Text* text = nullptr;
    NumberAnim_UI* counter = nullptr;
};

TEST_F(NumberAnim_UITest, CountsUpOverTheDurationAndEndsExactly) {
    counter->SetStatePanel(0, 420, 0.5f);
    std::vector<std::string> shown = Frames(40);
    // 420 in half a second is about 14 per frame at 60 frames per second, so the first frame is
    // far below 50 and the sixteenth shows roughly 224.
    EXPECT_LT(std::stoi(shown[0]), 50);
    int previous = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        int v = std::stoi(shown[i]);
        EXPECT_GE(v, previous);
        previous = v;
    }
    EXPECT_LT(std::stoi(shown[15]), 420);
    EXPECT_EQ(shown.back(), "420");
}

TEST_F(NumberAnim_UITest, OnlyCountsUpwards) {
    struct Case {
        int start, end;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {14, 14, {"14", "14", "14"}},
        {0, 0, {"0", "0", "0"}},
        {0, -5, {"-5", "-5", "-5"}},
        {30, 10, {"10", "10", "10"}},  // drawn at about the start in its first frame, then the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end);
        // The dash is no number, so a frame that writes nothing cannot pass on the previous case's
        // text.
        text->text = "-";
        counter->SetStatePanel(c.start, c.end, 0.5f);
        EXPECT_EQ(Frames(3), c.frames);
    }
}

TEST_F(NumberAnim_UITest, ANewCountReplacesTheRunningOne) {
    counter->SetStatePanel(0, 1000, 1.f);
    Frames(10);
    counter->SetStatePanel(0, 5, 0.1f);
    // Had the first count survived, it would be well into the hundreds by now.
    Frames(30);
    EXPECT_EQ(text->text, "5");
    counter->SetNumber(77);
    Frames(3);
    EXPECT_EQ(text->text, "77");
}

}  // namespace
