// A player in the EU meets the privacy consent window, played through the pointer against a local back end
// of our own. The game is started as a player's machine would have it: the back end and the game id in the
// environment, a German locale. A fresh install first plays the tutorial (the window waits for the lobby),
// then the window opens over the paused lobby; the answer is stored, the device registered, and a new game
// on the same folder does not ask again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "tests/journeys/support/JourneyBackend.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "tests/support/LocalHttpServer.h"

namespace fs = std::filesystem;

namespace {

using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

constexpr const char* kZeroId = "/00000000-0000-0000-0000-000000000000";
constexpr float kTutorialLimit = 240.f;

class ConsentJourney : public ::testing::Test {
  protected:
    ConsentJourney() {
        server.Handle([](const Request& r) {
            if (r.path.ends_with("/a")) return Response{.body = R"({"cp":{"gameId":12}})"};
            if (r.path.starts_with("/v3/privacyPolicy"))
                return Response{.body = R"({"version":1,"privacyPolicy":"We keep your game running."})"};
            if (r.path.find("/i/android/") != std::string::npos) return Response{.body = R"({"uuid":"u-9"})"};
            return Response{.body = "{}"};
        });
    }
    ~ConsentJourney() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    std::vector<std::string> Sent(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const Request& r : server.requests())
            if (r.target.find(fragment) != std::string::npos) out.push_back(r.target);
        return out;
    }
    static int StoredConsent() { return SettingsStore::Default().GetInt("GDPRAgreement", -1); }
    static std::string StoredDevice() { return SettingsStore::Default().GetString("zorvanUUID"); }
    static bool WindowShows(JourneyGame& game) {
        return game.FindPrompt("Privacy Policy") || game.FindPrompt("No agreement");
    }

    // The tutorial a fresh install starts with, played to its end, and its result panel's way to the lobby;
    // then the consent window, over the lobby that stands still under it.
    void ToTheConsentWindow(JourneyGame& game, const std::string& label) {
        ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f)) << game.scene();
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        EXPECT_EQ(JourneyLook::StageLabel(), "TUTORIAL");
        EXPECT_FALSE(WindowShows(game)) << "the tutorial is not interrupted";
        EXPECT_TRUE(Sent("/v3/privacyPolicy").empty());
        JourneyPlayer player(game);
        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, label,
                                           JourneyOutput() / (label + "-tutorial")));
        ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
        ASSERT_TRUE(UntilPaced(
            game, [&] { return game.FindText("Agree").has_value(); }, 20.f))
            << "the consent window opens in the lobby";
        EXPECT_TRUE(game.FindPrompt("Privacy Policy"));
        EXPECT_TRUE(game.FindPrompt("We keep your game running."));
        // The lobby stands still under it: its START is covered, and a tap there starts nothing.
        std::optional<Vector2> start = game.FindPrompt("START");
        ASSERT_TRUE(start);
        EXPECT_FALSE(game.FindText("START"));
        game.Tap(*start);
        game.Wait(1.f);
        EXPECT_TRUE(game.FindText("Agree"));
        EXPECT_TRUE(game.FindPrompt("START")) << "the stage did not start";
        EXPECT_EQ(Sent("/v3/privacyPolicy//?gameId=7&cc=DE&version=0").size(), 1u);
        EXPECT_TRUE(Sent("/i/android/").empty()) << "nothing is registered before the answer";
        EXPECT_EQ(StoredConsent(), -1);
        game.Screenshot(JourneyOutput() / (label + "-01-window.png"));
    }

    // A new game on the same folder: the lobby comes and no window with it.
    void RestartedNotAskedAgain() {
        size_t asked = Sent("/v3/privacyPolicy").size();
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        // Long enough for the back end's replies to come and any window to open.
        EXPECT_FALSE(UntilPaced(
            game, [&] { return WindowShows(game); }, 3.f));
        EXPECT_TRUE(game.FindText("START"));
        EXPECT_EQ(Sent("/v3/privacyPolicy").size(), asked) << "the policy is not fetched to ask again";
    }

    LocalHttpServer server;
    // What a player's machine in Germany, set up for our back end, has before the game starts.
    ScopedEnv backend{"PLANETKEEP_BACKEND", server.base()};
    ScopedEnv gameId{"PLANETKEEP_GAME_ID", "7"};
    ScopedEnv locale{"LC_ALL", "de_DE.UTF-8"};
    fs::path data = FreshDataFolder("consent");
};

TEST_F(ConsentJourney, AgreeingInTheLobbyRegistersTheDeviceAndIsNotAskedAgain) {
    {
        JourneyGame game(data);
        ToTheConsentWindow(game, "consent-agree");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game.TapText("Agree"));
        ASSERT_TRUE(UntilPaced(
            game, [&] { return !WindowShows(game) && !StoredDevice().empty(); }, 10.f))
            << "the window closes and the device is registered";
        EXPECT_EQ(StoredConsent(), 1);
        EXPECT_EQ(StoredDevice(), "u-9");
        std::vector<std::string> installs = Sent("/v3/l/7/i/android/DE/");
        ASSERT_EQ(installs.size(), 1u) << ::testing::PrintToString(server.targets());
        EXPECT_EQ(installs[0].find(kZeroId), std::string::npos) << "an agreement sends the advertising id";
        EXPECT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 5.f));
        game.Screenshot(JourneyOutput() / "consent-agree-02-lobby.png");
    }
    RestartedNotAskedAgain();
    EXPECT_EQ(StoredConsent(), 1);
}

TEST_F(ConsentJourney, RefusingInTheLobbySendsNoAdvertisingIdAndIsNotAskedAgain) {
    {
        JourneyGame game(data);
        ToTheConsentWindow(game, "consent-refuse");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game.TapText("Disagree"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("Continue").has_value(); }, 2.f))
            << "the refusal is explained first";
        EXPECT_FALSE(game.FindText("Agree"));
        game.Screenshot(JourneyOutput() / "consent-refuse-02-explained.png");
        ASSERT_TRUE(game.TapText("Continue"));
        ASSERT_TRUE(UntilPaced(
            game, [&] { return !WindowShows(game) && !Sent("/i/android/").empty(); }, 10.f));
        EXPECT_EQ(StoredConsent(), 0);
        EXPECT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 5.f));
    }
    RestartedNotAskedAgain();
    EXPECT_EQ(StoredConsent(), 0);
    std::vector<std::string> installs = Sent("/i/android/");
    ASSERT_FALSE(installs.empty());
    for (const std::string& target : installs)
        EXPECT_NE(target.find(kZeroId), std::string::npos) << target << ": no advertising id after a refusal";
}

}  // namespace
