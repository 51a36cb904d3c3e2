// The endless mode as a returning player meets it, from the folder the first world's journey left, through
// the pointer alone: INFINITY tapped in the lobby, loadout 1 chosen on the ring of loadout buttons and
// filled in the hangar (the side shooter bought in the first world put on it), a run started with that
// loadout, held fire for a while and then left to itself until the planet dies (so it ends whatever the
// spawner sends), the result with the top five shown; then a restart of the game that finds the loadout and
// the top five kept.
#include <gtest/gtest.h>

#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyHangar.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace fs = std::filesystem;

namespace {

using JourneyHangar::Loadout;
constexpr float kFiringSeconds = 30.f;
constexpr float kRunLimit = 900.f;  // the planet left to itself dies well before
constexpr const char* kLoadoutSide = "MountingInfo_Side0";

bool ResultShown() {
    GameObject* panel = GameObject::Find("Canvas/ResultPanel_Infinit");
    return panel && panel->activeInHierarchy();
}

// The five records' labels, best first: those drawn now, or with `loaded` those the scene has filled in
// whether drawn or not ("" where a label is left out).
std::vector<std::string> Records(bool loaded = false) {
    std::vector<std::string> out(5);
    for (UI::Text* t : GameObject::FindObjectsOfType<UI::Text>(true)) {
        const std::string& name = t->gameObject()->name;
        if (name.rfind("Record_", 0) != 0 || (!loaded && !t->gameObject()->activeInHierarchy())) continue;
        size_t i = static_cast<size_t>(name.back() - '0');
        if (i < out.size()) out[i] = t->text;
    }
    return out;
}

TEST(EndlessJourney, AReturningPlayerFillsLoadoutOnePlaysARunToItsEndAndKeepsTheTopFive) {
    const JourneyHangar::Outcome& world = JourneyHangar::Played();
    ASSERT_TRUE(world.cleared) << "the first world's journey leaves the starting folder: " << world.Summary();
    fs::path data = JourneyHangar::ReturningPlayerFolder("endless");
    fs::path shots = JourneyOutput();
    SecurePrefs& prefs = SecurePrefs::Default();
    int score = 0;
    {
        JourneyGame game(data);
        auto lobby = [&] { return game.FindText("START") || game.FindText("LATER") || game.FindText("OK"); };
        ASSERT_TRUE(game.Until(lobby, 30.f));
        JourneyHangar::DismissPrompts(game);

        // The endless mode: the ring of loadout buttons around the planet; loadout 1 chosen and filled.
        ASSERT_TRUE(game.TapText("INFINITY"));
        game.Wait(1.2f);
        ASSERT_TRUE(InfinityModeMgr::IsInfinityMode());
        for (const char* number : {"1", "2", "3", "4"}) EXPECT_TRUE(game.FindText(number)) << number;
        ASSERT_TRUE(game.TapText("1"));
        game.Wait(1.2f);
        EXPECT_EQ(InfinityModeMgr::Instance()->select_Infinity->GetSelectedNum(), 0);
        ASSERT_TRUE(game.TapText("HANGAR"));
        game.Wait(0.6f);
        ASSERT_TRUE(game.TapText("SIDE"));
        game.Wait(0.6f);
        std::optional<Vector2> card = game.FindText(JourneyHangar::kSideShooterName);
        ASSERT_TRUE(card);
        game.Tap(*card);  // the card is the equip toggle
        game.Wait(0.6f);
        EXPECT_EQ(prefs.GetString(kLoadoutSide, ""), JourneyHangar::kSideShooter);
        EXPECT_TRUE(JourneyHangar::CardShows(JourneyHangar::kSideShooterName, "EQUIPPED"));
        game.Screenshot(shots / "endless-01-loadout.png");
        JourneyHangar::ExpectHangarLayout(game, "hangar endless");
        ASSERT_TRUE(game.TapText("CLOSE"));
        game.Wait(0.3f);

        // The run with it: fire held for a while, then the planet left to the spawner until it dies.
        ASSERT_TRUE(game.TapText("START"));
        game.Wait(1.f);
        EXPECT_FALSE(game.FindText("HANGAR")) << "the lobby is left";
        EXPECT_FALSE(game.FindText("<")) << "the stage arrows leave with the lobby";
        ShooterEquipmentMgr* loadout = Loadout("Shooters_1");
        ASSERT_TRUE(loadout);
        EXPECT_TRUE(loadout->main->isSet) << "loadout 1 plays its main shooter";
        ASSERT_TRUE(loadout->side_right->isSet) << "and the side shooter put on it";
        EXPECT_EQ(loadout->side_right->settingInfo->fileName, JourneyHangar::kSideShooter);
        game.Drag({540.f, 700.f}, {540.f, 760.f}, kFiringSeconds);
        game.Screenshot(shots / "endless-02-run.png");
        ScoreMgr_Infinity* scores = ScoreMgr_Infinity::Instance();
        ASSERT_TRUE(scores);
        EXPECT_GT(scores->numOfPlanesDestroyed, 0) << "the held fire shoots planes down";
        double start = game.now();
        ASSERT_TRUE(game.Until(ResultShown, kRunLimit)) << "the planet dies in the end";
        std::printf("[ NOTE ] endless run: level %d, planes %d, score %d, %.0f s after the fire stopped\n",
                    scores->GetLevel(), scores->numOfPlanesDestroyed, scores->GetTotalScore(),
                    game.now() - start);
        game.Wait(1.f);

        // The result: the run's score at the top of the five (a first run), the rest empty.
        game.Screenshot(shots / "endless-03-result.png");
        EXPECT_TRUE(game.FindText("INFINITY")) << "the endless result's title";
        score = prefs.GetInt("Record_0", 0);
        EXPECT_GT(score, 0) << "the run scored";
        std::vector<std::string> records = Records();
        EXPECT_EQ(records[0], std::to_string(score));
        for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i], "0") << i;
        ASSERT_TRUE(game.TapText("LOBBY"));
        ASSERT_TRUE(game.Until(lobby, 30.f));
    }

    // The game started again: the loadout and the top five are kept.
    {
        JourneyGame game(data);
        auto lobby = [&] { return game.FindText("START") || game.FindText("LATER") || game.FindText("OK"); };
        ASSERT_TRUE(game.Until(lobby, 30.f));
        JourneyHangar::DismissPrompts(game);
        EXPECT_EQ(prefs.GetString(kLoadoutSide, ""), JourneyHangar::kSideShooter);
        EXPECT_EQ(prefs.GetInt("Record_0", 0), score);
        ASSERT_TRUE(game.TapText("INFINITY"));
        game.Wait(1.2f);
        // The lobby's ranking holds the five again, and RANK opens the board that draws them.
        std::vector<std::string> records = Records(true);
        EXPECT_EQ(records[0], std::to_string(score)) << "the top five loaded again";
        for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i], "0") << i;
        ASSERT_TRUE(game.TapText("RANK"));
        game.Wait(0.5f);
        EXPECT_TRUE(game.FindText("BEST RUNS"));
        EXPECT_TRUE(game.FindText(std::to_string(score))) << "the best run on the board";
        game.Screenshot(shots / "endless-04-ranking.png");
        ASSERT_TRUE(game.TapText("CLOSE"));
        game.Wait(0.5f);
        EXPECT_FALSE(game.FindText("BEST RUNS"));
        ASSERT_TRUE(game.TapText("HANGAR"));
        game.Wait(0.6f);
        ASSERT_TRUE(game.TapText("SIDE"));
        game.Wait(0.6f);
        EXPECT_TRUE(JourneyHangar::CardShows(JourneyHangar::kSideShooterName, "EQUIPPED"))
            << "loadout 1 keeps its side shooter";
        game.Screenshot(shots / "endless-05-returning.png");
    }
}

}  // namespace
