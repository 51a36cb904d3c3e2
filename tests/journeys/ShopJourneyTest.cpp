// The shop through the pointer alone: a new player plays the tutorial and the first stage for the diamonds
// the first clear gives, opens the shop from the lobby, buys a gold box with them (a second tap on the
// now unaffordable box buys nothing), then buys a diamond box through the store's dialog, once refused and
// once confirmed, and finds wallet and purchases kept after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DesktopStore.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallBox = 20;  // the small gold box's price in diamonds

int Number(const std::string& text) {
    return text.empty() ? -1 : std::stoi(text);
}

// Where the store's dialog draws its confirm (green) or cancel (red) button, and whether it is drawn.
std::optional<Vector2> DialogButton(JourneyGame& game, const fs::path& shot, bool confirm) {
    Rect r = confirm ? DesktopStore::ConfirmButtonRect() : DesktopStore::CancelButtonRect();
    Vector2 at = JourneyGame::ScreenToReference(r.center());
    // The mark sits at the centre; its plate around it.
    Vector2 plate = JourneyGame::ScreenToReference({r.x + r.width * 0.1f, r.center().y});
    Image frame = game.Screenshot(shot);
    Color32 p = JourneyGame::PixelAt(frame, plate);
    bool drawn = confirm ? (p.g > p.r + 60 && p.g > p.b + 40) : (p.r > p.g + 80 && p.r > p.b + 80);
    if (!drawn) return std::nullopt;
    return at;
}

}  // namespace

TEST(ShopJourney, GoldBoxForDiamondsEarnedInPlayAndADiamondBoxThroughTheStore) {
    fs::path data = FreshDataFolder("shop");
    fs::path shots = JourneyOutput() / "shop";
    int diamonds = 0;
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        ASSERT_TRUE(game.Until([&] { return game.scene() == "Main" && JourneyPlayer::MyTurn(); }, 60.f));
        ASSERT_TRUE(
            JourneyLook::PlayStage(game, player, 240.f, nullptr, nullptr, "tutorial", shots / "tutorial"));
        ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
        ASSERT_TRUE(game.TapText("START"));
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        ASSERT_TRUE(
            JourneyLook::PlayStage(game, player, 300.f, nullptr, nullptr, "stage1", shots / "stage1"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 5.f));
        game.Wait(4.f);
    }
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        diamonds = Number(JourneyLook::DrawnDiamonds());
        const int gold = Number(JourneyLook::DrawnGold());
        ASSERT_GE(diamonds, kSmallBox) << "the first clear gives diamonds";
        ASSERT_LT(diamonds, 2 * kSmallBox) << "enough for one small gold box only";

        ASSERT_TRUE(game.TapText("SHOP"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("GOLD S").has_value(); }, 3.f));
        game.Screenshot(shots / "shop-open.png");
        ASSERT_TRUE(game.TapText("GOLD S"));
        game.Wait(1.f);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds - kSmallBox);
        EXPECT_GT(Number(JourneyLook::DrawnGold()), gold);
        const int goldAfter = Number(JourneyLook::DrawnGold());
        // Too few diamonds left: the tap buys nothing.
        game.TapText("GOLD S");
        game.Wait(1.f);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds - kSmallBox);
        EXPECT_EQ(Number(JourneyLook::DrawnGold()), goldAfter);
        diamonds -= kSmallBox;

        // The store asks; refused, nothing comes.
        ASSERT_TRUE(game.TapText("GEMS S"));
        game.Wait(0.5f);
        std::optional<Vector2> cancel = DialogButton(game, shots / "store-dialog.png", false);
        ASSERT_TRUE(cancel) << "the store's dialog asks";
        game.Tap(*cancel);
        game.Wait(1.f);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds);
        EXPECT_FALSE(DialogButton(game, shots / "store-refused.png", true));

        // Asked again and confirmed: one box.
        ASSERT_TRUE(game.TapText("GEMS S"));
        game.Wait(0.2f);
        std::optional<Vector2> confirm = DialogButton(game, shots / "store-dialog-2.png", true);
        ASSERT_TRUE(confirm);
        game.Tap(*confirm);
        game.Wait(1.f);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds + 60);
        EXPECT_FALSE(DialogButton(game, shots / "store-confirmed.png", true)) << "one purchase, one dialog";
        diamonds += 60;
    }
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
