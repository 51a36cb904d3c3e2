/*
 * Checks how command-line options are parsed, how many frames a headless run lasts and what the
 * help text mentions. The parsing tests go through Parse, which stands in for the argument list of
 * a real start, and look at the returned optional and at the error text. A refused value must give
 * no options and an exact reason, while an accepted one is read back from the result.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Takes the arguments by value, because the program name has to be put in front: ParseOptions gets
// the list in the form main receives it, where the first entry is not an option.
std::optional<Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "planetkeep");
    return ParseOptions(static_cast<int>(args.size()), args.data(), error);
}
}  // namespace

TEST(OptionsTest, BadValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // The list covers different ways to fail: 1e40 is a finite number but lies beyond the largest
    // float (about 3.4e38), and --data-dir fails differently with an empty value than with none at
    // all.
    for (const Case& c : {
             Case{{"--seconds", "inf"}, "--seconds takes a finite positive number"},
             Case{{"--seconds", "nan"}, "--seconds takes a finite positive number"},
             Case{{"--seconds", "1e40"}, "--seconds takes a finite positive number"},
             Case{{"--fixed-dt", "inf"}, "--fixed-dt takes a finite positive number"},
             Case{{"--fixed-dt", "0"}, "--fixed-dt takes a finite positive number"},
             Case{{"--screenshot", "a.png", "--at", "nan"}, "--at takes a finite positive number"},
             Case{{"--data-dir", ""}, "--data-dir needs a folder name"},
             Case{{"--data-dir"}, "--data-dir needs a value"},
         }) {
        // Names the switch in a failure message, since the loop body is the same for each case.
        SCOPED_TRACE(c.args.front());
        std::string error;
        EXPECT_FALSE(Parse(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
    std::string error;
    // Very long runs and very small steps are accepted as long as both numbers are finite and
    // positive.
    auto ok = Parse({"--seconds", "1e7", "--fixed-dt", "1e-9", "--data-dir", "saves"}, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->dataDir, "saves");
}

// A float clock summed frame by frame stops moving near dt x 2^24; the run length is counted in frames.
TEST(OptionsTest, HeadlessRunsAreCountedInFramesAndAlwaysEnd) {
    EXPECT_EQ(HeadlessFrames(20.f, 1.f / 60.f), 1200u);
    // A part of a frame counts as a whole one: 1 / 0.3 is about 3.33, so four frames are needed to
    // cover the second.
    EXPECT_EQ(HeadlessFrames(1.f, 0.3f), 4u);
    EXPECT_EQ(HeadlessFrames(0.f, 1.f / 60.f), 0u);
    // As many frames as the float values ask for (1/60 and 1e-9 are not exact in a float).
    EXPECT_NEAR(static_cast<double>(HeadlessFrames(1e7f, 1.f / 60.f)), 6e8, 6e8 * 1e-6);
    // 2e10 frames do not fit in 32 bits, so this also guards the width of the count.
    EXPECT_NEAR(static_cast<double>(HeadlessFrames(20.f, 1e-9f)), 2e10, 2e10 * 1e-6);
    // The quotient, around 3e82, is beyond a 64-bit integer; the count must still come out above
    // zero instead of wrapping or converting to nothing.
    EXPECT_GT(HeadlessFrames(3e38f, 1e-44f), 0u);
}

TEST(OptionsTest, HelpExplainsOptionsControlsAndWhereProgressIsKept) {
    const std::string help = UsageText();
    for (const char* needle :
         {"--headless", "--data-dir DIR", "--seed N", "--seconds S", "--fixed-dt DT", "--log FILE",
          "--input FILE", "--screenshot FILE", "--at SECONDS", "--help", "drag", "release to fire", "F11",
          "fullscreen", "$XDG_DATA_HOME/planetkeep", "~/.local/share/planetkeep"}) {
        SCOPED_TRACE(needle);
        EXPECT_NE(help.find(needle), std::string::npos);
    }
}

// The developer tools are never part of a player's game: only --dev turns them on.
TEST(OptionsTest, OnlyTheDevSwitchTurnsOnTheDeveloperTools) {
    std::string error;
    auto plain = Parse({"--headless", "--seed", "7"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->dev);
    auto dev = Parse({"--dev", "--headless"}, error);
    ASSERT_TRUE(dev) << error;
    EXPECT_TRUE(dev->dev);
    EXPECT_NE(std::string(UsageText()).find("--dev"), std::string::npos);
}
