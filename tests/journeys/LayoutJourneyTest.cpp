// The screens as a new player reads them, sampled every 0.1 s of play on a fresh data folder: the boot
// scene, the tutorial's start, its result panel, the lobby and its store, the START transition, play, a
// window turned to 4:3 and to 16:9 (the frame letterboxed), the pause panel, and the first stage's result
// panel. At every sample no two
// texts are drawn over each other, none leaves the screen, and no panel lies over the player's planet;
// the screenshots of the lobby, the START transition, play and the result panel show the planet whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "engine/render/RenderSystem.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLayout.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr float kSample = 0.1f;
constexpr float kTutorialLimit = 240.f;
constexpr float kStageLimit = 300.f;

class LayoutJourney {
  public:
    explicit LayoutJourney(JourneyGame& game) : game_(game) {}

    // Samples the screen every 0.1 s for `seconds`, noting each fault once with the first moment it showed.
    // `modal`: a sheet over the lobby, which may hide the planet.
    void Watch(const std::string& phase, float seconds, bool modal = false) {
        for (float t = 0.f; t < seconds; t += kSample) {
            Look(phase, modal);
            game_.Wait(kSample);
        }
    }
    void Look(const std::string& phase, bool modal = false) {
        ++samples_;
        for (const std::string& fault : JourneyLayout::Faults(game_, before_, modal))
            if (!faults_.count(fault)) {
                char at[32];
                std::snprintf(at, sizeof at, "%.1f s", game_.now());
                faults_[fault] = phase + ", " + at;
            }
        before_ = JourneyLayout::Texts();
    }
    // A screenshot in which the player's planet shows whole.
    void Shot(const std::string& name) {
        Image frame = game_.Screenshot(JourneyOutput() / ("layout-" + name + ".png"));
        float share = JourneyLayout::PlanetShownShare(game_, frame);
        // (Shots that hit it leave holes, which show the sky.)
        EXPECT_GE(share, 0.7f) << name << ": the player's planet is drawn whole";
        Look(name);
    }
    int samples() const { return samples_; }
    std::string Report() const {
        std::ostringstream out;
        for (const auto& [fault, when] : faults_) out << "  " << when << ": " << fault << "\n";
        return out.str();
    }
    bool clean() const { return faults_.empty(); }

  private:
    JourneyGame& game_;
    std::map<std::string, std::string> faults_;
    std::vector<JourneyLayout::Drawn> before_;
    int samples_ = 0;
};

TEST(LayoutJourney, NoTextOverAnotherOrOffTheScreenAndNoPanelOverThePlayersPlanet) {
    fs::path data = FreshDataFolder("layout");
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        LayoutJourney look(game);

        // The boot scene's wait shows the game's name, and its moons pulse under the planet.
        game.Frame();
        EXPECT_EQ(game.scene(), "Boot");
        EXPECT_TRUE(game.FindPrompt("PLANETKEEP"));
        Image first = game.Screenshot(JourneyOutput() / "layout-00-boot.png");
        look.Watch("boot", 0.3f);
        ASSERT_EQ(game.scene(), "Boot");
        Image later = game.Screenshot(JourneyOutput() / "layout-00-boot-later.png");
        int changed = 0;
        for (float x = 400.f; x <= 680.f; x += 2.f)
            for (float y = 580.f; y <= 660.f; y += 2.f)
                changed += JourneyGame::PixelAt(first, {x, y}) != JourneyGame::PixelAt(later, {x, y}) ? 1 : 0;
        EXPECT_GT(changed, 10) << "the boot scene moves while it waits";
        look.Watch("boot and intro", 1.f);
        ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f)) << game.scene();
        look.Watch("the tutorial's start", 3.f);
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        look.Shot("01-tutorial-turn");

        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, "layout",
                                           JourneyOutput() / "layout-tutorial"));
        look.Watch("the tutorial's result", 3.f);

        ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
        look.Watch("the lobby", 1.5f);
        look.Shot("02-lobby");
        // The store's packages slide over the lobby and away again.
        ASSERT_TRUE(game.TapText("SHOP"));
        look.Watch("the store", 1.f, true);
        game.Screenshot(JourneyOutput() / "layout-02-store.png");
        ASSERT_TRUE(game.TapText("CLOSE"));
        look.Watch("the store closing", 1.f, true);

        // START: the lobby leaves and the play HUD comes, sampled throughout; three moments shot.
        ASSERT_TRUE(game.TapText("START"));
        look.Shot("03-start-a");
        look.Watch("the START transition", 0.4f);
        look.Shot("04-start-b");
        look.Watch("the START transition", 0.4f);
        look.Shot("05-start-c");
        look.Watch("the START transition", 2.f);
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        look.Shot("06-play");

        // The window turned to 4:3 and to 16:9: the frame keeps its shape, letterboxed.
        RenderSystem& render = game.engine().System<RenderSystem>();
        for (auto [w, h, name] : {std::tuple{1440, 1080, "4x3"}, std::tuple{1920, 1080, "16x9"}}) {
            render.SetTargetSize(w, h);
            look.Watch(std::string("play at ") + name, 1.f);
            game.Screenshot(JourneyOutput() / (std::string("layout-07-play-") + name + ".png"));
        }
        render.SetTargetSize(RenderSystem::kDefaultWidth, RenderSystem::kDefaultHeight);
        look.Watch("play at 9:16", 0.5f);

        // The pause panel over play, and back.
        ASSERT_TRUE(game.TapText("II"));
        look.Watch("the pause panel", 0.5f);
        game.Screenshot(JourneyOutput() / "layout-07-pause.png");
        ASSERT_TRUE(game.TapText("RESUME"));
        look.Watch("play after the pause", 0.5f);

        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kStageLimit, nullptr, nullptr, "layout-stage",
                                           JourneyOutput() / "layout-stage1"));
        look.Watch("the result panel", 4.f);
        look.Shot("08-result");

        EXPECT_TRUE(look.clean()) << "over " << look.samples() << " samples:\n" << look.Report();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
