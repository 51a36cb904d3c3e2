// A new player's first run, played on a fresh data folder through the pointer alone: the first start and
// the intro cutscene (pictured at three moments), the tutorial played to its end (following its fingers),
// Restart into the lobby, the first stage aimed, fired and cleared, its result panel, and a restart of the
// game that finds the second stage selected and the gold kept. Then, as that returning player, a tap on every
// button the lobby, the play HUD and each panel show. What the first run's player did is recorded as the
// demo's --input script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/journeys/support/DemoScript.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr float kTutorialLimit = 240.f;  // seconds of play
constexpr float kStageLimit = 300.f;

TEST(FirstRunJourney, FromTheFirstStartThroughTheTutorialAndTheFirstStageToTheSecond) {
    fs::path data = FreshDataFolder("first-run");
    fs::path shots = JourneyOutput();
    DemoScript::Header demo{.seed = JourneyGame::kSeed, .fixedDt = JourneyGame::kFrame};
    std::string gold;
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        // The first start goes through the intro, the cutscene of the enemy planets' arrival, watched to
        // its white-out without a touch.
        std::set<std::string> scenes;
        auto note = [&] {
            scenes.insert(game.scene());
            return false;
        };
        ASSERT_TRUE(game.Until([&] { return note() || game.scene() == "Intro"; }, 5.f)) << game.scene();
        const double introStart = game.now();
        struct IntroMoment {
            double at;  // seconds into the intro
            const char* name;
        };
        for (const IntroMoment& m : {IntroMoment{5.0, "intro-planets"}, IntroMoment{9.9, "intro-shots"},
                                     IntroMoment{13.2, "intro-white-out"}}) {
            game.Wait(static_cast<float>(introStart + m.at - game.now()));
            ASSERT_EQ(game.scene(), "Intro") << m.name;
            demo.shots.push_back({game.now(), m.name});
            Image shot = game.Screenshot(shots / (std::string("first-run-00-") + m.name + ".png"));
            // The home planet and the enemy planets fill much of the sky; at the end the white-out all.
            int drawn = 0, white = 0, all = 0;
            for (float y = 40.f; y < 1920.f; y += 80.f)
                for (float x = 40.f; x < 1080.f; x += 80.f, ++all) {
                    Color32 p = JourneyGame::PixelAt(shot, {x, y});
                    drawn += JourneyLook::IsBackground(p) ? 0 : 1;
                    white += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
                }
            EXPECT_GT(drawn, all / 5) << m.name;
            if (std::string(m.name) == "intro-white-out")
                EXPECT_GT(white, all * 9 / 10) << "the white-out covers the screen";
            else
                EXPECT_LT(white, all / 10) << m.name;
        }
        ASSERT_TRUE(game.Until(
            [&] {
                note();
                return game.scene() == "Main";
            },
            10.f))
            << game.scene();
        EXPECT_TRUE(scenes.count("Boot") && scenes.count("Intro"));

        // No lobby first: the tutorial's stage starts by itself, and its first turn shows the drag hint.
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        EXPECT_EQ(JourneyLook::StageLabel(), "TUTORIAL");
        EXPECT_FALSE(game.FindText("START"));
        demo.shots.push_back({game.now(), "tutorial-turn"});
        Image turn = game.Screenshot(shots / "first-run-01-tutorial-turn.png");
        std::optional<Vector2> hand = JourneyLook::DragHint(game);
        ASSERT_TRUE(hand) << "the drag hint shows at the first turn";
        EXPECT_TRUE(JourneyLook::IsHand(JourneyGame::PixelAt(turn, *hand)));
        std::optional<Vector2> shooter = JourneyLook::MainShooter(game);
        ASSERT_TRUE(shooter) << "the player's planet carries a shooter";
        EXPECT_FALSE(JourneyLook::IsBackground(JourneyGame::PixelAt(turn, *shooter)));

        // The first shot, with the aim guide drawn while the finger drags.
        JourneyPlayer::Gesture g = player.AimAtNearestPlanet();
        Image aiming;
        std::vector<Vector2> guide;
        game.Drag(g.from, g.to, 0.35f, [&] {
            aiming = game.Screenshot(shots / "first-run-02-aiming.png");
            guide = JourneyLook::GuideDots(game);
        });
        ASSERT_FALSE(guide.empty()) << "the guide line shows while aiming";
        int lit = 0;
        for (Vector2 dot : guide) lit += JourneyLook::IsGuide(JourneyGame::PixelAt(aiming, dot)) ? 1 : 0;
        EXPECT_GE(lit, static_cast<int>(guide.size()) / 2);

        // The tutorial to its end: shots at every turn, a tap wherever its finger points.
        JourneyLook::Progress seen;
        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, &seen, &demo, "tutorial",
                                           shots / "first-run-tutorial"))
            << "the tutorial ends in a result panel; at " << game.now() << " s, " << seen.shots << " shots";
        EXPECT_TRUE(seen.cardPanel) << "the ability panel opened between waves";
        EXPECT_TRUE(seen.cardPicked);
        EXPECT_TRUE(seen.finger) << "the tutorial's finger pointed the way";
        EXPECT_TRUE(seen.fingerDrawn);
        // Its deadly step: two relay planets at the start; once the panel has opened and a planet is down
        // the enemy's shots fell the player's planet (harmless before) and the relay's next one takes
        // over; then the free meteor, and play on.
        EXPECT_EQ(seen.relayAtStart, 2);
        EXPECT_TRUE(seen.deadlyHit);
        EXPECT_TRUE(seen.relayUsed);
        EXPECT_TRUE(seen.passiveStep);
        EXPECT_TRUE(seen.passiveStepDone);
        demo.shots.push_back({game.now(), "tutorial-end"});
        game.Screenshot(shots / "first-run-03-tutorial-end.png");

        // Restart ends the tutorial: the lobby comes, with the first stage to start.
        ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
        EXPECT_FALSE(game.FindText("TUTORIAL"));
        EXPECT_FALSE(game.FindText("TEST")) << "the developer tools need --dev";
        demo.shots.push_back({game.now(), "lobby"});
        game.Screenshot(shots / "first-run-04-lobby.png");

        // The first stage, aimed, fired and cleared.
        ASSERT_TRUE(game.TapText("START"));
        // The first shot leaves a hole where it lands.
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        // (A plane crossing the line, or a graze, may take a shot or two.)
        int hole = 0;
        for (int shot = 1; shot <= 4 && hole <= 10; ++shot) {
            hole = JourneyLook::HolePixelsOfAShot(game, player,
                                                  shots / ("first-run-stage1-hole" + std::to_string(shot)));
        }
        EXPECT_GT(hole, 10);
        JourneyLook::Progress stage;
        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kStageLimit, &stage, &demo, "stage1",
                                           shots / "first-run-stage1"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 5.f))
            << "the first stage is cleared";
        // Between its two waves the card panel: 1.5 s of real time after the clear, the world still while
        // the cards turn and shuffle, a tap picks one, the HUD row shows it and the world runs again.
        EXPECT_TRUE(stage.cardPanel);
        EXPECT_NEAR(stage.panelDelay, 1.5f, 0.25f);
        EXPECT_TRUE(stage.pausedWhileOpen);
        EXPECT_TRUE(stage.cardsTurned) << "the cards turn over";
        EXPECT_GE(stage.cardFaces, 3) << "the cards show several abilities while they shuffle";
        EXPECT_TRUE(stage.cardPicked);
        EXPECT_GE(stage.hudRowAfterPick, 1);
        EXPECT_TRUE(stage.timeRunsAfter);
        // The result panel counts up; its last row settles within a few seconds.
        game.Wait(4.f);
        demo.shots.push_back({game.now(), "stage1-cleared"});
        Image result = game.Screenshot(shots / "first-run-05-stage1-cleared.png");
        std::optional<Vector2> title = game.FindText("STAGE CLEAR");
        ASSERT_TRUE(title);
        EXPECT_TRUE(JourneyLook::HasGold(result, *title));
        gold = JourneyLook::DrawnGold();
        EXPECT_NE(gold, "0");
        demo.seconds = game.now() + 1.0;

        const char* record = std::getenv("PK_RECORD_DEMO");
        fs::path script = record && *record ? fs::path(record) : shots / "first-run.txt";
        EXPECT_TRUE(DemoScript::Write(script, demo, game.Recorded())) << script;
    }

    // The game started again on the same folder: the lobby shows the second stage and the gold kept.
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        EXPECT_TRUE(JourneyLook::StageLabelShows(2)) << JourneyLook::StageLabel();
        EXPECT_EQ(JourneyLook::DrawnGold(), gold);
        game.Screenshot(shots / "returning-01-lobby.png");
    }

    // As that returning player: every button of the lobby, the play HUD and the panels.
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        JourneyLook::TapEverything(game, shots / "returning-taps");
        EXPECT_NE(game.scene(), "");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

TEST(FirstRunJourney, EveryButtonAFirstRunShowsTakesATap) {
    fs::path data = FreshDataFolder("first-run-taps");
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 30.f));
        JourneyLook::TapEverything(game, JourneyOutput() / "first-run-taps-play");
        // On to the tutorial's result panel, and every button from there.
        JourneyPlayer player(game);
        if (game.scene() == "Main" && !game.FindText("START"))
            JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, "taps",
                                   JourneyOutput() / "first-run-taps-stage");
        JourneyLook::TapEverything(game, JourneyOutput() / "first-run-taps-result");
        EXPECT_NE(game.scene(), "");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
