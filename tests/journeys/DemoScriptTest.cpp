// The headless demo that scripts/run plays without a display: the bundled input script, replayed on a fresh
// data folder with the demo's seed and frame time, plays the tutorial and clears the first stage. The
// script is what the first-run journey recorded (PK_RECORD_DEMO=data/Demo/first-run.txt writes it again),
// so a change that breaks the demo fails here instead of leaving it idling in the lobby.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/journeys/support/DemoScript.h"
#include "tests/journeys/support/JourneyGame.h"

namespace fs = std::filesystem;

namespace {

TEST(DemoScript, TheBundledScriptPlaysTheTutorialAndClearsTheFirstStage) {
    fs::path file = ShippedData() / "Demo" / "first-run.txt";
    std::string why;
    std::optional<PointerScript> script = PointerScript::Load(file.string(), &why);
    ASSERT_TRUE(script) << why;
    std::optional<DemoScript::Header> header = DemoScript::ReadHeader(file);
    ASSERT_TRUE(header) << "the script names its seed, frame time and length";
    EXPECT_EQ(header->seed, JourneyGame::kSeed);
    EXPECT_FLOAT_EQ(header->fixedDt, JourneyGame::kFrame);
    ASSERT_FALSE(script->events().empty());
    EXPECT_LT(script->events().back().time, header->seconds);

    fs::path data = FreshDataFolder("demo");
    {
        JourneyGame game(data, std::move(*script));
        game.Wait(header->seconds);
        // The demo's last moment is the first stage's clear panel.
        EXPECT_EQ(game.scene(), "Main");
        EXPECT_TRUE(game.FindText("STAGE CLEAR").has_value())
            << "the demo no longer clears the first stage; if the game changed on purpose, record it again "
               "(PK_RECORD_DEMO=<source>/data/Demo/first-run.txt journeys_tests --gtest_filter='FirstRun*')";
        EXPECT_EQ(SecurePrefs::Default().GetInt("NextStage", 0), 1);
        EXPECT_GT(SecurePrefs::Default().GetInt("Gold", 0), 0);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
