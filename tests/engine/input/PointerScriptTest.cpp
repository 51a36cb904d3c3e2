/*
 * Checks the text form of recorded pointer input: parsing with numbered error messages, playback
 * scaled to the screen, and building a script event by event. Parse and Append keep the same
 * rules, namely that times do not go backwards and that down and up alternate. Playback takes
 * absolute times and returns the events passed since the previous call, plus a glide position
 * while the pointer is held.
 */
#include "engine/input/PointerScript.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PointerScriptTest, ParsesEventsCommentsAndBlankLines) {
    std::string error;
    auto script = PointerScript::Parse(
        "# a drag\n"
        "\n"
        "0.5 down 540 960   # press in the middle\n"
        "  1.0 move 540 480\n"
        "1.0 up 540 480\n",
        &error);
    ASSERT_TRUE(script) << error;
    // The comment line and the blank line produce no events. The last two events share the time
    // 1.0, as only going backwards is refused.
    ASSERT_EQ(script->events().size(), 3u);
    EXPECT_EQ(script->events()[0].kind, PointerSample::Kind::Down);
    EXPECT_DOUBLE_EQ(script->events()[1].time, 1.0);
    EXPECT_EQ(script->events()[2].position, (Vector2{540, 480}));
}

TEST(PointerScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 down 1 1\nsoon up 1 1\n", "line 2: expected a time"},
        {"0 down 1\n", "line 1: expected: <seconds>"},
        {"0 press 1 1\n", "line 1: unknown event \"press\""},
        {"0 down 1 1 2\n", "line 1: unexpected \"2\""},
        {"1 down 1 1\n0.5 up 1 1\n", "line 2: time goes backwards"},
        {"-1 move 1 1\n", "line 1: time must not be negative"},
        {"0 down 1 1\n1 down 2 2\n", "line 2: down while the pointer is already down"},
        {"# nothing held\n0 up 1 1\n", "line 2: up while the pointer is not down"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PointerScript::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
    std::string error;
    EXPECT_FALSE(PointerScript::Load("/nonexistent/planetkeep/input.txt", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    error.clear();
    // This path exists but is a directory. Linux can open one for reading, so a successful open
    // alone would not prove there is a script to read.
    EXPECT_FALSE(PointerScript::Load(std::filesystem::temp_directory_path().string(), &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(PointerScriptTest, AdvanceScalesFromTheReferenceScreenAndGlidesWhileHeld) {
    auto script = PointerScript::Parse("1 down 0 0\n2 move 1080 1920\n3 up 1080 0\n");
    ASSERT_TRUE(script);
    const Vector2 screen{540, 960};  // half the reference
    std::vector<PointerSample> out;
    // The times are seconds since the start, not steps. Clearing out between the calls below lets
    // each size count the samples of one call.
    script->Advance(0.5, screen, out);
    EXPECT_TRUE(out.empty());
    script->Advance(1.0, screen, out);
    ASSERT_EQ(out.size(), 2u);  // the press, then the glide position at the same time
    EXPECT_EQ(out[0].kind, PointerSample::Kind::Down);
    EXPECT_EQ(out[1].position, (Vector2{0, 0}));
    out.clear();
    script->Advance(1.5, screen, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, PointerSample::Kind::Move);
    // At 1.5 the glide is halfway from (0, 0) to the scaled target (540, 960), hence (270, 480).
    EXPECT_NEAR(out[0].position.x, 270.f, 1e-3f);
    EXPECT_NEAR(out[0].position.y, 480.f, 1e-3f);
    out.clear();
    script->Advance(2.5, screen, out);  // reaches the move, then glides towards where it lifts
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].position, (Vector2{540, 960}));
    // From the move at 2 s the pointer glides towards the up at (540, 0); half a second later y
    // has fallen from 960 to 480.
    EXPECT_NEAR(out[1].position.y, 480.f, 1e-3f);
    out.clear();
    script->Advance(10.0, screen, out);
    // After the release nothing is held, so no glide position follows the up.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, PointerSample::Kind::Up);
    EXPECT_TRUE(script->finished());
}

TEST(PointerScriptTest, AnAppendedScriptReadsBackAsTheSameEventsAndRefusesWhatParseRefuses) {
    using K = PointerSample::Kind;
    PointerScript script;
    std::string error;
    ASSERT_TRUE(script.Append({0.25, K::Down, {540.f, 700.f}}, &error)) << error;
    // The half pixel shows that positions keep their fraction when written as text and read back.
    ASSERT_TRUE(script.Append({0.5, K::Move, {540.5f, 300.f}}, &error)) << error;
    ASSERT_TRUE(script.Append({0.5, K::Up, {540.5f, 300.f}}, &error)) << error;
    EXPECT_FALSE(script.Append({0.4, K::Down, {1.f, 1.f}}, &error));
    EXPECT_NE(error.find("backwards"), std::string::npos);
    EXPECT_FALSE(script.Append({0.6, K::Up, {1.f, 1.f}}, &error));
    EXPECT_NE(error.find("not down"), std::string::npos);
    // The pointer is up after 0.5, so a new press is allowed despite the two refusals just before.
    // It also ends the script with the pointer held, which Parse must accept when reading the text
    // back.
    ASSERT_TRUE(script.Append({0.7, K::Down, {1.f, 1.f}}));
    EXPECT_FALSE(script.Append({0.8, K::Down, {1.f, 1.f}}, &error));
    EXPECT_NE(error.find("already down"), std::string::npos);

    auto back = PointerScript::Parse(script.ToText(), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->events().size(), script.events().size());
    for (size_t i = 0; i < back->events().size(); ++i) {
        EXPECT_DOUBLE_EQ(back->events()[i].time, script.events()[i].time);
        EXPECT_EQ(back->events()[i].kind, script.events()[i].kind);
        EXPECT_EQ(back->events()[i].position, script.events()[i].position);
    }
}
