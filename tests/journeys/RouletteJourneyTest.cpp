// The roulettes and the gem box through the pointer alone. A new player's first run is the demo's (the
// tutorial and the first stage, which earn the diamonds of one spin). After a restart the player opens the
// ABILITY board from the lobby, spins it for diamonds (or for a video when the lobby offers that), and the
// very first spin unlocks the Hunter Pet, whose bubble then names it. Then the second stage is played: the
// player shoots at a gem box when one drifts by, opens it from the HUD counter and watches the video for its
// prize; at the stage's end the BONUS SPIN video spins the result wheel, which closes with a tap once it has
// stopped and pays its sector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/prefabs/Prefabs.h"
#include "core/turn/CannonAim.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "lobby/gembox/Randombox.h"
#include "lobby/gembox/RandomboxButton_UI.h"
#include "lobby/shop/AbilityGrid.h"
#include "lobby/shop/AbilityGridItem.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/base/Shooter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSpinPrice = 20;
constexpr Vector2 kMiddle{540.f, 960.f};
constexpr Vector2 kPress{540.f, 806.f};

int Number(const std::string& text) {
    return text.empty() ? -1 : std::stoi(text);
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The centre of a UI element as a player sees it (reference pixels).
Vector2 CentreOf(Transform* t) {
    Vector3 corners[4];
    static_cast<UI::RectTransform*>(t)->GetWorldCorners(corners);
    return JourneyGame::ScreenToReference(
        {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f});
}

// A button on the screen that a tap reaches, by the name of its object.
std::optional<JourneyGame::Target> Button(JourneyGame& game, const std::string& name) {
    for (const JourneyGame::Target& t : game.TappableButtons())
        if (t.name == name) return t;
    return std::nullopt;
}

// A drifting gem box not collected yet, where it is (world units).
std::optional<Vector2> DriftingBox() {
    for (Randombox* box : GameObject::FindObjectsOfType<Randombox>())
        if (!box->isDestroy) return Flat(box->transform()->position());
    return std::nullopt;
}

// The drag of a shot at a drifting box: aimed where the box will be when the missile gets there.
JourneyPlayer::Gesture AimAtBox(JourneyGame& game, Vector2 box) {
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    Vector2 centre = Flat(aim->planet->position());
    float reach = 0.f;
    if (!aim->shooters.empty() && aim->shooters.front() && aim->shooters.front()->shootPoint)
        reach = (Flat(aim->shooters.front()->shootPoint->position()) - centre).magnitude();
    const float strength = 0.9f;
    const float speed = strength * Prefabs::SingleMissileLaunchSpeed();
    Vector2 dir{0.f, 1.f};
    Vector2 target = box;
    for (int i = 0; i < 4; ++i) {
        dir = ScriptedPlayer::LaunchDirection(centre + dir * reach, target, speed,
                                              Prefabs::SingleMissileGravity());
        float flight = (box - centre).magnitude() / speed;
        target = box + Vector2{-Randombox::kDriftSpeed * flight, 0.f};
    }
    float radius = aim->joystickCtrl->FullRadius();
    Vector2 pressWorld = game.ReferenceToWorld(kPress);
    return {kPress, game.WorldToReference(pressWorld - dir * (strength * radius))};
}

}  // namespace

TEST(RouletteJourney, TheAbilityBoardTheGemBoxAndTheResultWheel) {
    fs::path data = FreshDataFolder("roulette");
    fs::path shots = JourneyOutput() / "roulette";
    {
        std::string why;
        ASSERT_TRUE(PlayDemoFirstRun(data, &why)) << why;
    }
    JourneyGame game(data);
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
    const int diamonds = Number(JourneyLook::DrawnDiamonds());
    ASSERT_GE(diamonds, kSpinPrice) << "the first run pays for a spin";

    // --- The ability board -------------------------------------------------------------------------------
    ASSERT_TRUE(game.TapText("ABILITY"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("ABILITY ROULETTE").has_value(); }, 2.f));
    game.Wait(0.5f);
    game.Screenshot(shots / "01-board.png");
    AbilityGrid* grid = GameObject::FindObjectOfType<AbilityGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->gridItemList.size(), 25u) << "one cell per ability";
    Transform* pet = grid->gridItemList[AbilityGrid::kFirstSpinCell]->transform();
    EXPECT_TRUE(grid->gridItemList[AbilityGrid::kFirstSpinCell]->lockObj->activeSelf());
    game.Tap(CentreOf(pet));
    game.Wait(0.4f);
    EXPECT_TRUE(game.FindText("???").has_value()) << "a locked ability is not named";
    game.Tap(CentreOf(pet));
    game.Wait(0.4f);

    std::optional<JourneyGame::Target> spin = Button(game, "SpinButton");
    ASSERT_TRUE(spin) << "the spin button takes a tap";
    const bool video = spin->label == "FREE SPIN";
    game.Tap(spin->at);
    if (video) {
        ASSERT_TRUE(JourneyLook::WatchVideo(game)) << "the video spin";
    }
    game.Wait(1.f);
    game.Screenshot(shots / "02-spinning.png");
    EXPECT_FALSE(game.FindText("CLOSE").has_value()) << "the board takes no tap while it spins";
    ASSERT_TRUE(game.Until([&] { return game.FindText("CLOSE").has_value(); }, 20.f)) << "the spin ends";
    game.Screenshot(shots / "03-won.png");
    EXPECT_EQ(Number(JourneyLook::DrawnDiamonds()), video ? diamonds : diamonds - kSpinPrice);
    EXPECT_FALSE(grid->gridItemList[AbilityGrid::kFirstSpinCell]->lockObj->activeSelf())
        << "the first spin unlocks the Hunter Pet";
    game.Tap(CentreOf(pet));
    game.Wait(0.4f);
    EXPECT_TRUE(game.FindText("Hunter Pet").has_value()) << "and its bubble names it";
    game.Screenshot(shots / "04-bubble.png");
    game.Tap(CentreOf(pet));
    game.Wait(0.4f);
    ASSERT_TRUE(game.TapText("CLOSE"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 2.f));

    // --- The second stage, its gem box and the result wheel ------------------------------------------------
    ASSERT_TRUE(game.TapText("START"));
    JourneyPlayer player(game);
    ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
    bool opened = false;
    int boxShots = 0;
    bool result = false;
    for (int round = 0; round < 600 && !result; ++round) {
        RandomboxButton_UI* counter = RandomboxButton_UI::Instance.get();
        if (!opened && counter && counter->gameObject()->activeInHierarchy() &&
            !JourneyLook::CardPanelOpen()) {
            game.Tap(CentreOf(counter->transform()));
            ASSERT_TRUE(game.Until([&] { return game.FindText("GEM BOX").has_value(); }, 2.f));
            game.Screenshot(shots / "05-gem-box.png");
            EXPECT_EQ(Time::timeScale(), 0.f) << "the game waits while the box is open";
            ASSERT_TRUE(game.TapText("OPEN"));
            ASSERT_TRUE(JourneyLook::WatchVideo(game));
            ASSERT_TRUE(game.Until([&] { return !game.FindText("GEM BOX").has_value(); }, 2.f));
            opened = true;
            continue;
        }
        std::optional<Vector2> box = DriftingBox();
        if (!opened && box && JourneyPlayer::MyTurn() && !JourneyLook::CardPanelOpen()) {
            JourneyPlayer::Gesture g = AimAtBox(game, *box);
            game.Drag(g.from, g.to, 0.35f);
            ++boxShots;
            game.Wait(0.5f);
            continue;
        }
        result = JourneyLook::PlayStage(game, player, 1.f, nullptr, nullptr, "stage2", shots / "stage2");
    }
    ASSERT_TRUE(result) << "the second stage ends";
    EXPECT_TRUE(opened) << "a gem box was shot down and opened (" << boxShots << " shots at boxes)";
    const int afterBox = Number(JourneyLook::DrawnDiamonds());
    const int goldAfterBox = Number(JourneyLook::DrawnGold());

    ASSERT_TRUE(game.Until([&] { return game.FindText("BONUS SPIN").has_value(); }, 10.f));
    game.Wait(3.f);
    ASSERT_TRUE(game.TapText("BONUS SPIN"));
    ASSERT_TRUE(JourneyLook::WatchVideo(game)) << "the result video";
    ASSERT_TRUE(game.Until([&] { return GameObject::Find("Roulette") != nullptr; }, 2.f))
        << "the wheel shows";
    game.Wait(2.f);
    game.Screenshot(shots / "06-wheel.png");
    game.Tap(kMiddle);
    game.Wait(0.2f);
    EXPECT_NE(GameObject::Find("Roulette"), nullptr) << "a tap during the spin does nothing";
    game.Wait(4.f);
    game.Screenshot(shots / "07-wheel-stopped.png");
    game.Tap(kMiddle);
    ASSERT_TRUE(game.Until([&] { return GameObject::Find("Roulette") == nullptr; }, 2.f))
        << "closed by a tap";
    game.Wait(2.f);
    game.Screenshot(shots / "08-paid.png");
    game.TapText("LOBBY");
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
    const int finalDiamonds = Number(JourneyLook::DrawnDiamonds());
    const int finalGold = Number(JourneyLook::DrawnGold());
    EXPECT_TRUE(finalDiamonds > afterBox || finalGold > goldAfterBox) << "the wheel paid its sector";

    std::error_code ec;
    fs::remove_all(data, ec);
}
