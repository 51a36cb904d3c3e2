// A returning player takes the lobby's free gold, then fails a stage and comes back into it by watching
// the rewarded video to its end: the first run as the demo plays it (the tutorial and the first stage),
// then, after a restart, the free gold tapped, the second stage played badly until its fail panel shows,
// "WATCH AD" tapped, the desktop video played through and closed with a tap, and play going on with the
// fail panel gone. Pointer events only.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DesktopAds.h"
#include "platform/Platform.h"
#include "tests/journeys/support/DemoScript.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr float kStageLimit = 600.f;  // seconds of play until the stray shots lose the stage
constexpr Vector2 kMiddle{540.f, 960.f};

TEST(ReviveJourney, AFailedStageIsRevivedByWatchingTheVideoToItsEnd) {
    fs::path data = FreshDataFolder("revive");
    fs::path shots = JourneyOutput();
    {
        std::string why;
        ASSERT_TRUE(PlayDemoFirstRun(data, &why)) << why;
    }
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));

        // The lobby's free gold, taken with a tap; its cool-down covers it at once.
        const int goldBefore = std::stoi(JourneyLook::DrawnGold());
        ASSERT_TRUE(game.TapText("FREE GOLD")) << "the free gold is in the lobby";
        ASSERT_TRUE(game.Until([&] { return std::stoi(JourneyLook::DrawnGold()) > goldBefore; }, 5.f));
        EXPECT_TRUE(game.Until([&] { return game.FindText("00:59:59").has_value(); }, 3.f))
            << "the cool-down counts down";
        EXPECT_FALSE(game.FindText("FREE GOLD").has_value()) << "covered while it cools down";
        game.Screenshot(shots / "revive-00-free-gold.png");

        ASSERT_TRUE(game.TapText("START"));
        // Every shot fired away from the enemy: the enemy wins.
        JourneyPlayer player(game);
        int fired = 0;
        ASSERT_TRUE(game.Until(
            [&] {
                if (game.FindText("STAGE FAILED")) return true;
                if (player.ShootAway()) ++fired;
                return false;
            },
            kStageLimit))
            << fired << " shots and the planet still stands";
        ASSERT_TRUE(game.Until([&] { return game.FindText("WATCH AD").has_value(); }, 10.f))
            << "the fail panel offers the video";
        EXPECT_TRUE(game.FindText("STAGE FAILED").has_value());
        game.Screenshot(shots / "revive-01-failed.png");

        auto& ads = static_cast<DesktopAds&>(Platform::Ads());
        ASSERT_TRUE(game.TapText("WATCH AD"));
        ASSERT_TRUE(game.Until([&] { return ads.showing(); }, 2.f)) << "the video plays";
        game.Wait(static_cast<float>(ads.settings().rewardedSeconds) / 2.f);
        game.Screenshot(shots / "revive-02-video.png");
        EXPECT_TRUE(game.FindText("STAGE FAILED").has_value()) << "nothing before the end";
        ASSERT_TRUE(
            game.Until([&] { return ads.videoEnded(); }, static_cast<float>(ads.settings().rewardedSeconds)));
        game.Tap(kMiddle);  // a tap closes the ended video
        ASSERT_TRUE(game.Until([&] { return !ads.showing(); }, 2.f));

        ASSERT_TRUE(game.Until([&] { return !game.FindText("STAGE FAILED").has_value(); }, 5.f))
            << "the revive closes the fail panel";
        EXPECT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 30.f)) << "and play goes on";
        game.Screenshot(shots / "revive-03-back-in-play.png");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
