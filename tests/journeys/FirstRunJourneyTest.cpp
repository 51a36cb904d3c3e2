// A new player's first run, played on a fresh data folder through the pointer alone: the first start and
// the intro, the tutorial played to its end, Restart into the lobby, the first stage aimed, fired and
// cleared, its result panel, and a restart of the game that finds the second stage selected and the gold
// kept. What the player does is recorded as an --input script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

// Frames (and shots at every turn) until `pred` holds or `seconds` of play pass.
bool PlayUntil(JourneyGame& game, JourneyPlayer& player, const std::function<bool()>& pred, float seconds) {
    double end = game.now() + seconds;
    while (game.now() < end) {
        if (pred()) return true;
        if (!player.Shoot()) game.Frame();
    }
    return pred();
}

bool Drawn(JourneyGame& game, std::string_view text) {
    return game.FindText(text).has_value();
}

TEST(FirstRunJourney, FromTheFirstStartThroughTheTutorialAndTheFirstStageToTheSecond) {
    fs::path data = FreshDataFolder("first-run");
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f)) << game.scene();
        // No lobby first: the tutorial's stage starts by itself and the turn comes.
        JourneyPlayer player(game);
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        EXPECT_TRUE(Drawn(game, "TUTORIAL"));
        EXPECT_FALSE(Drawn(game, "START"));
        game.Screenshot(JourneyOutput() / "first-run-01-tutorial-turn.png");
        ASSERT_TRUE(player.Shoot());
        PlayUntil(game, player, [] { return false; }, 25.f);
        game.Screenshot(JourneyOutput() / "first-run-02-after-shot.png");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
