// A player meets the cross-promotion in the lobby, played through the pointer against a local back end of
// our own that promotes another game with one picture. A fresh install plays the tutorial first (nothing of
// the library interrupts it); in the lobby the promotion appears over the dimmed lobby, a tap on its
// picture asks the platform's launcher to open the promoted game's https page (headless it is recorded in
// the log, not opened) and reports the tap, and the close button puts it away for the rest of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "tests/journeys/support/JourneyBackend.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "tests/support/LocalHttpServer.h"

namespace fs = std::filesystem;

namespace {

using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

constexpr Color32 kPicture{230, 20, 200, 255};
constexpr const char* kStore = "https://store.example/games/12";
// The middle of the screen, where the promotion's picture sits; the top band, which only the dimmed
// backdrop covers.
constexpr Vector2 kMiddle{540.f, 960.f};
constexpr Vector2 kTopBand{540.f, 1870.f};

bool IsPicture(Color32 c) {
    return std::abs(c.r - kPicture.r) < 12 && std::abs(c.g - kPicture.g) < 12 &&
           std::abs(c.b - kPicture.b) < 12;
}

class PromotionJourney : public ::testing::Test {
  protected:
    PromotionJourney() {
        std::vector<uint8_t> png = Image(50, 75, kPicture).EncodePng();
        std::string picture(png.begin(), png.end());
        server.Handle([this, picture](const Request& r) {
            if (r.path.ends_with("/a"))
                return Response{.body = R"({"cp":{"gameId":12,"type":"image","resourceUrls":[")" +
                                        server.base() + R"(/art/promo.png"],"storeUrl":")" + kStore +
                                        R"("}})"};
            if (r.path == "/art/promo.png") return Response{.body = picture, .contentType = "image/png"};
            if (r.path.starts_with("/v3/privacyPolicy"))
                return Response{.body = R"({"version":1,"privacyPolicy":"We keep your game running."})"};
            if (r.path.find("/i/android/") != std::string::npos) return Response{.body = R"({"uuid":"u-4"})"};
            return Response{.body = "{}"};
        });
    }
    ~PromotionJourney() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    int Sent(const std::string& fragment) const {
        int n = 0;
        for (const Request& r : server.requests()) n += r.target.find(fragment) != std::string::npos;
        return n;
    }

    LocalHttpServer server;
    // A player's machine outside the EU, set up for our back end.
    ScopedEnv backend{"PLANETKEEP_BACKEND", server.base()};
    ScopedEnv gameId{"PLANETKEEP_GAME_ID", "7"};
    ScopedEnv locale{"LC_ALL", "en_US.UTF-8"};
    fs::path data = FreshDataFolder("promotion");
};

TEST_F(PromotionJourney, TheLobbyShowsThePromotionATapAsksForItsStorePageAndTheCloseButtonHidesIt) {
    JourneyGame game(data);
    ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f)) << game.scene();
    ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
    EXPECT_EQ(Sent("/art/promo.png"), 0) << "nothing of the promotion during the tutorial";
    JourneyPlayer player(game);
    ASSERT_TRUE(JourneyLook::PlayStage(game, player, 240.f, nullptr, nullptr, "promotion",
                                       JourneyOutput() / "promotion-tutorial"));
    ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));

    // The lobby, and over it the promotion once its picture is in (looked at twice a second).
    bool appeared = false;
    for (int look = 0; look < 40 && !appeared; ++look) {
        UntilPaced(
            game, [] { return false; }, 0.5f);
        appeared = IsPicture(
            JourneyGame::PixelAt(game.Screenshot(JourneyOutput() / "promotion-00-lobby.png"), kMiddle));
    }
    ASSERT_TRUE(appeared) << "the promotion shows in the lobby";
    game.Wait(1.f);  // its appear tweens
    Image shown = game.Screenshot(JourneyOutput() / "promotion-01-shown.png");
    EXPECT_TRUE(game.FindText("X")) << "with its close button";
    EXPECT_TRUE(IsPicture(JourneyGame::PixelAt(shown, kMiddle)))
        << "the promoted game's picture in the middle";
    Color32 dimmed = JourneyGame::PixelAt(shown, kTopBand);
    EXPECT_FALSE(IsPicture(dimmed));
    EXPECT_FALSE(game.FindText("START")) << "the lobby is covered while it shows";
    EXPECT_EQ(Sent("/e/i/12"), 1) << "one exposure";

    {
        Log::Capture log;
        game.Tap(kMiddle);
        EXPECT_EQ(log.CountContaining(std::string("OpenURL ") + kStore + " (not opened"), 1u)
            << "the launcher is asked for the store page";
    }
    EXPECT_TRUE(UntilPaced(
        game, [&] { return Sent("/c/i/12") == 1; }, 5.f))
        << "the tap is reported";
    EXPECT_TRUE(game.FindText("X")) << "the promotion stays open after the tap";

    ASSERT_TRUE(game.TapText("X"));
    game.Wait(1.f);
    Image closed = game.Screenshot(JourneyOutput() / "promotion-02-closed.png");
    EXPECT_FALSE(IsPicture(JourneyGame::PixelAt(closed, kMiddle)));
    Color32 lobby = JourneyGame::PixelAt(closed, kTopBand);
    EXPECT_GT(lobby.r + lobby.g + lobby.b, dimmed.r + dimmed.g + dimmed.b) << "the lobby is no longer dimmed";
    EXPECT_FALSE(game.FindText("X"));
    EXPECT_TRUE(game.FindText("START")) << "the lobby takes taps again";

    // Nothing brings it back in this run.
    game.Wait(3.f);
    EXPECT_FALSE(game.FindText("X"));
    EXPECT_EQ(Sent("/e/i/12"), 1);
}

}  // namespace
