// The lobby's supply offer for a player who keeps losing late in a stage, through the pointer alone, from
// the folder the first world's journey left. The stage arrows go back to stage 7 (the first with a fourth
// wave); its first three waves are played, then every shot goes away from the enemy until the planet falls
// in the fourth. Back in the lobby the offer may open after one such failure and always opens after two. The
// offer taken: the video watched to its end, one more of the offered item counted on the shop's items
// shelf, and kept after a restart. After the restart (which counts failures afresh) a later offer declined:
// nothing more on the shelf.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/DesktopAds.h"
#include "platform/Platform.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyHangar.h"
#include "tests/journeys/support/JourneyLayout.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStage = 7;        // the first stage with a fourth wave
constexpr int kWavesPlayed = 3;  // cleared before the player gives up
constexpr int kMaxFailures = 2;  // the offer always opens after two
constexpr float kWavesLimit = 300.f;
constexpr float kFallLimit = 600.f;  // the enemy wins well before
constexpr const char* kTitle = "FREE SUPPLY";

using Shelf = std::map<std::string, int>;  // item name -> the count drawn on its tile

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool LobbyShows(JourneyGame& game) {
    return game.FindText(kTitle) || game.FindText("START") || game.FindText("LATER") || game.FindText("OK");
}

// The shop's items shelf as drawn: every tile's title and the count on it (0 when it shows none). Opened
// from the lobby and closed again.
Shelf ReadShelf(JourneyGame& game, const fs::path& shot) {
    Shelf out;
    if (!game.TapText("SHOP") || !game.Until([&] { return game.FindText("GOLD S").has_value(); }, 3.f))
        return out;
    if (!game.TapText("ITEMS")) return out;
    game.Wait(0.5f);
    const std::vector<JourneyLayout::Drawn> texts = JourneyLayout::Texts();
    for (const JourneyLayout::Drawn& title : texts) {
        if (!EndsWith(title.path, "Tile/Title")) continue;
        const std::string count = title.path.substr(0, title.path.size() - 5) + "Count";
        int n = 0;
        for (const JourneyLayout::Drawn& t : texts)
            if (t.path == count && !t.text.empty()) n = std::stoi(t.text);
        out[title.text] = n;
    }
    game.Screenshot(shot);
    game.TapText("CLOSE");  // the shelf
    game.Wait(0.3f);
    game.TapText("CLOSE");  // the shop
    game.Until([&] { return game.FindText("START").has_value(); }, 3.f);
    return out;
}

// The item the offer names, as drawn.
std::string OfferedItem() {
    for (const JourneyLayout::Drawn& t : JourneyLayout::Texts())
        if (EndsWith(t.path, "SupplyWindow/Panel/ItemName")) return t.text;
    return "";
}

// Stage 7 chosen with the lobby's arrows, started, its first three waves played (a wave's clear opens the
// card panel), then every shot fired away until the planet falls in the fourth wave. Back in the lobby.
// What went wrong, or "".
std::string FailInTheFourthWave(JourneyGame& game, JourneyPlayer& player, const fs::path& shots) {
    for (int i = 0; i < 12 && !JourneyLook::StageLabelShows(kStage); ++i) {
        if (!game.TapText("<")) break;
        game.Wait(0.3f);
    }
    if (!JourneyLook::StageLabelShows(kStage))
        return "the arrows do not reach stage 7: \"" + JourneyLook::StageLabel() + "\"";
    if (!game.TapText("START")) return "no START";
    if (!game.Until([] { return JourneyPlayer::MyTurn(); }, 20.f)) return "the first turn never came";

    int panels = 0;
    bool open = false;
    auto fourthWave = [&] {
        const bool now = JourneyLook::CardPanelOpen();
        if (now && !open) ++panels;
        open = now;
        return panels >= kWavesPlayed && !now;
    };
    if (JourneyLook::PlayStage(game, player, kWavesLimit, nullptr, nullptr, "supply", shots, fourthWave))
        return "the stage ended after " + std::to_string(panels) + " waves";
    if (!fourthWave()) return "only " + std::to_string(panels) + " waves cleared in time";
    game.Screenshot(shots.string() + "-fourth-wave.png");

    int away = 0;
    game.Until(
        [&] {
            if (game.FindText("STAGE FAILED") || game.FindText("STAGE CLEAR")) return true;
            if (player.ShootAway()) ++away;
            return false;
        },
        kFallLimit);
    if (game.FindText("STAGE CLEAR")) return "the fourth wave fell to shots fired away";
    if (!game.FindText("STAGE FAILED")) return std::to_string(away) + " shots away and the planet stands";
    game.Screenshot(shots.string() + "-failed.png");
    game.Wait(4.f);
    if (!game.TapText("LOBBY") && !game.TapText("RESTART")) return "the fail panel has no way back";
    if (!game.Until([&] { return LobbyShows(game); }, 20.f)) return "the lobby did not come back";
    game.Wait(1.f);
    return "";
}

// Fails late until the lobby makes the offer; the failures it took, 0 (and a test failure) when it did not
// come within two.
int FailUntilTheOffer(JourneyGame& game, const fs::path& shots) {
    JourneyPlayer player(game);
    for (int failures = 1; failures <= kMaxFailures; ++failures) {
        const std::string why =
            FailInTheFourthWave(game, player, shots.string() + "-" + std::to_string(failures));
        if (!why.empty()) {
            ADD_FAILURE() << "failure " << failures << ": " << why;
            return 0;
        }
        if (game.FindText(kTitle)) {
            std::printf("[ NOTE ] the offer came after %d late failure(s)\n", failures);
            return failures;
        }
        JourneyHangar::DismissPrompts(game);
    }
    ADD_FAILURE() << "no offer after " << kMaxFailures << " failures in the fourth wave";
    return 0;
}

TEST(SupplyJourney, LateFailuresBringTheOfferTheVideoGrantsTheItemAndNoThanksGrantsNothing) {
    const JourneyHangar::Outcome& world = JourneyHangar::Played();
    ASSERT_TRUE(world.cleared) << "the first world's journey leaves the starting folder: " << world.Summary();
    fs::path data = JourneyHangar::ReturningPlayerFolder("supply");
    fs::path shots = JourneyOutput() / "supply";
    Shelf granted;
    {
        JourneyGame game(data);
        auto& ads = static_cast<DesktopAds&>(Platform::Ads());
        ASSERT_TRUE(game.Until([&] { return LobbyShows(game); }, 30.f));
        JourneyHangar::DismissPrompts(game);
        EXPECT_FALSE(game.FindText(kTitle)) << "no offer without a failure";
        const Shelf before = ReadShelf(game, shots / "00-shelf.png");
        ASSERT_FALSE(before.empty()) << "the shop's items shelf shows";

        ASSERT_GT(FailUntilTheOffer(game, shots / "take"), 0);
        const std::string item = OfferedItem();
        game.Screenshot(shots / "01-offer.png");
        ASSERT_EQ(before.count(item), 1u) << "the offer names a shop item: \"" << item << "\"";
        EXPECT_TRUE(game.FindText("WATCH AD") && game.FindText("NO THANKS"));
        EXPECT_FALSE(game.FindText("START")) << "the dialog covers the lobby";

        ASSERT_TRUE(game.TapText("WATCH AD"));
        ASSERT_TRUE(game.Until([&] { return ads.showing(); }, 3.f)) << "the video plays";
        game.Wait(static_cast<float>(ads.settings().rewardedSeconds) / 2.f);
        EXPECT_TRUE(game.FindPrompt(kTitle)) << "nothing before the video's end";
        ASSERT_TRUE(JourneyLook::WatchVideo(game)) << "the video ends and closes";
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 3.f))
            << "the dialog closes once the video has ended";
        EXPECT_FALSE(game.FindPrompt(kTitle));
        game.Screenshot(shots / "02-taken.png");

        granted = ReadShelf(game, shots / "03-shelf-taken.png");
        Shelf expected = before;
        ++expected[item];
        EXPECT_EQ(granted, expected) << "one more " << item << ", nothing else";
    }
    {
        JourneyGame game(data);
        auto& ads = static_cast<DesktopAds&>(Platform::Ads());
        ASSERT_TRUE(game.Until([&] { return LobbyShows(game); }, 30.f));
        JourneyHangar::DismissPrompts(game);
        EXPECT_FALSE(game.FindText(kTitle)) << "a restart counts failures afresh";
        EXPECT_EQ(ReadShelf(game, shots / "04-shelf-restart.png"), granted) << "the item is kept";

        // A later offer, declined.
        ASSERT_GT(FailUntilTheOffer(game, shots / "decline"), 0);
        game.Screenshot(shots / "05-second-offer.png");
        ASSERT_TRUE(game.TapText("NO THANKS"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 3.f))
            << "the dialog closes";
        EXPECT_FALSE(ads.showing()) << "no video for a refusal";
        EXPECT_EQ(ReadShelf(game, shots / "06-shelf-declined.png"), granted) << "nothing granted";
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
