// The shop through the pointer alone: a new player plays the tutorial and the first stage for the diamonds
// the first clear gives, opens the shop from the lobby, buys a gold box with them (a second tap on the
// now unaffordable box buys nothing), then buys a diamond box through the store's dialog, once refused and
// once confirmed; buys the package the package window offers through the dialog (refused, then
// confirmed), and on the shop's items page one more passive item with gold; and finds wallet, package and
// items kept after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/SecurePrefs.h"
#include "platform/DesktopStore.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallBox = 20;        // the small gold box's price in diamonds
constexpr int kStarterGold = 20000;  // what the starter package gives
constexpr int kStarterGems = 100;
constexpr const char* kBoosterPrice = "1200 GOLD";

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

// Taps the drawn `label` that asks the store, then answers the store's dialog; whether both were there.
bool BuyThroughTheStore(JourneyGame& game, const std::string& label, const fs::path& shot, bool confirm) {
    if (!game.TapText(label)) return false;
    game.Wait(0.5f);
    std::optional<Vector2> answer = DialogButton(game, shot, confirm);
    if (!answer) return false;
    game.Tap(*answer);
    game.Wait(1.f);
    return true;
}

}  // namespace

TEST(ShopJourney, GoldBoxForDiamondsEarnedInPlayAndADiamondBoxThroughTheStore) {
    fs::path data = FreshDataFolder("shop");
    fs::path shots = JourneyOutput() / "shop";
    int diamonds = 0;
    int gold = 0;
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
        gold = Number(JourneyLook::DrawnGold());
        ASSERT_GE(diamonds, kSmallBox) << "the first clear gives diamonds";
        ASSERT_LT(diamonds, 2 * kSmallBox) << "enough for one small gold box only";

        ASSERT_TRUE(game.TapText("SHOP"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("GOLD S").has_value(); }, 3.f));
        game.Wait(0.6f);  // the panel slides in: shot once it rests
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
        ASSERT_TRUE(BuyThroughTheStore(game, "GEMS S", shots / "store-dialog.png", false))
            << "the store's dialog asks";
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds);
        EXPECT_FALSE(DialogButton(game, shots / "store-refused.png", true));

        // Asked again and confirmed: one box.
        ASSERT_TRUE(BuyThroughTheStore(game, "GEMS S", shots / "store-dialog-2.png", true));
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds + 60);
        EXPECT_FALSE(DialogButton(game, shots / "store-confirmed.png", true)) << "one purchase, one dialog";
        diamonds += 60;

        // The package window's offer through the store: refused, then confirmed; it then offers the next.
        ASSERT_TRUE(game.FindText("STARTER PACK")) << "the package window shows the first offer";
        int goldNow = Number(JourneyLook::DrawnGold());
        ASSERT_TRUE(BuyThroughTheStore(game, "2.99$", shots / "package-dialog.png", false));
        EXPECT_EQ(Number(JourneyLook::DrawnGold()), goldNow);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds);
        EXPECT_TRUE(game.FindText("STARTER PACK")) << "a refused package stays on offer";
        ASSERT_TRUE(BuyThroughTheStore(game, "2.99$", shots / "package-dialog-2.png", true));
        EXPECT_EQ(Number(JourneyLook::DrawnGold()), goldNow + kStarterGold);
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds + kStarterGems);
        EXPECT_FALSE(game.FindText("STARTER PACK")) << "the window moves on to the next offer";
        game.Screenshot(shots / "package-bought.png");
        goldNow += kStarterGold;
        diamonds += kStarterGems;

        // The shop's second page: the package's passive items are there; one more bought with gold.
        ASSERT_TRUE(game.TapText("ITEMS"));
        game.Wait(0.5f);
        game.Screenshot(shots / "shop-items.png");
        ASSERT_TRUE(game.FindText("Booster"));
        ASSERT_TRUE(game.TapText(kBoosterPrice));
        game.Wait(0.5f);
        EXPECT_EQ(Number(JourneyLook::DrawnGold()), goldNow - 1200);
        goldNow -= 1200;
        gold = goldNow;
        EXPECT_TRUE(game.FindText("OWNED") == std::nullopt)
            << "neither the VIP package nor the dragon is owned";
        ASSERT_TRUE(game.TapText("CLOSE"));
        game.Wait(0.3f);
    }
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), diamonds);
        EXPECT_EQ(Number(JourneyLook::DrawnGold()), gold);
        // The package stays bought and its items counted: the window offers another, the shelf shows two
        // boosters (one from the package, one bought) and one of every other item.
        ASSERT_TRUE(game.TapText("SHOP"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("GOLD S").has_value(); }, 3.f));
        EXPECT_FALSE(game.FindText("STARTER PACK"));
        ASSERT_TRUE(game.TapText("ITEMS"));
        game.Wait(0.5f);
        EXPECT_TRUE(game.FindText("Booster") && game.FindText("2")) << "two boosters shown";
        EXPECT_EQ(SecurePrefs::Default().GetInt("BoosterButton", 0), 2);
        EXPECT_EQ(SecurePrefs::Default().GetInt("ShieldButton", 0), 1) << "one of every other item";
        game.Screenshot(shots / "shop-items-restart.png");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
