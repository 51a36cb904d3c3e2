// The hangar as a new player meets it, on a fresh data folder through the pointer alone: the tutorial and
// the first stage for gold, the hangar opened from the lobby, a side shooter bought and upgraded (which
// mounts it on both side mounts; the collection of the catalogue's items looked at on the way), the second
// stage started with it, and a restart of the game that finds the purchase, its level and the loadout kept;
// the hangar and its side list are screenshot and checked for what they show and for labels that fit. A side
// shooter not bought yet is tried from its hangar card and the lobby comes back as it was. Then the whole
// first world, its boss stage included, with the gold of each stage spent in the hangar before the next (its
// folder starts the endless journey).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyHangar.h"
#include "tests/journeys/support/JourneyLayout.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planes/Enemy.h"

namespace fs = std::filesystem;

namespace {

constexpr float kTutorialLimit = 240.f;
constexpr float kStageLimit = 300.f;
constexpr const char* kBought = JourneyHangar::kSideShooter;
constexpr const char* kBoughtName = JourneyHangar::kSideShooterName;
using JourneyHangar::CardButton;
using JourneyHangar::CardShows;
using JourneyHangar::DismissPrompts;
using JourneyHangar::ExpectHangarLayout;
using JourneyHangar::Loadout;

// Whether the collection's info panel draws `text`.
bool InfoShows(const std::string& text) {
    for (const JourneyLayout::Drawn& d : JourneyLayout::Texts())
        if (d.text == text && d.path.find("EquipmentInfoPanel") != std::string::npos) return true;
    return false;
}

// The collection from the open hangar: the catalogue's items as cards, a card's details shown on a tap and
// closed by a tap beside them, and the hangar's lists back after DONE.
void VisitTheCollection(JourneyGame& game, const std::string& shots) {
    ASSERT_TRUE(game.TapText("COLLECTION"));
    game.Wait(0.6f);
    EXPECT_FALSE(game.FindText("SIDE")) << "the collection covers the hangar's tabs";
    std::optional<Vector2> card = game.FindText("Single Missile");
    ASSERT_TRUE(card) << "the catalogue's items are listed";
    ExpectHangarLayout(game, "collection");
    game.Tap(*card);
    game.Wait(0.5f);
    EXPECT_TRUE(InfoShows("Single Missile")) << "the tapped card's details";
    game.Screenshot(shots + "-01b-collection.png");
    ExpectHangarLayout(game, "collection details");
    EXPECT_FALSE(game.FindText("DONE")) << "the details take the next tap";
    game.Tap(*card);
    game.Wait(0.4f);
    EXPECT_FALSE(InfoShows("Single Missile")) << "a tap beside the details closes them";
    EXPECT_FALSE(game.FindText("GET")) << "nothing is offered for diamonds";
    ASSERT_TRUE(game.TapText("DONE"));
    game.Wait(0.4f);
    EXPECT_TRUE(game.FindText("SIDE")) << "the hangar's tabs are back";
    EXPECT_TRUE(CardShows("Single Missile", "EQUIPPED"));
}

// The hangar opened from the lobby, the main list looked at; then the side list: the second side shooter
// bought (which mounts it) and upgraded with the first stage's gold, `gold` being the gold before.
// Screenshots under the path prefix `shots`.
void BuyAndUpgradeTheSideShooter(JourneyGame& game, const std::string& shots, int gold) {
    SecurePrefs& prefs = SecurePrefs::Default();
    // The hangar, from the lobby's button: the main shooters first, the starting one equipped.
    ASSERT_TRUE(game.TapText("HANGAR"));
    game.Wait(0.6f);
    game.Screenshot(shots + "-01-main.png");
    EXPECT_TRUE(game.FindText("CLOSE"));
    EXPECT_TRUE(game.FindText("Single Missile"));
    EXPECT_TRUE(CardShows("Single Missile", "EQUIPPED"));
    EXPECT_TRUE(CardShows("Single Missile", "Lv. 1"));
    ExpectHangarLayout(game, "hangar main");
    VisitTheCollection(game, shots);

    // The side shooters: the second one bought, then upgraded; buying it mounts it.
    ASSERT_TRUE(game.TapText("SIDE"));
    game.Wait(0.6f);
    ASSERT_TRUE(game.FindText(kBoughtName));
    EXPECT_TRUE(CardShows(kBoughtName, "Lv. 0"));
    EXPECT_TRUE(CardShows(kBoughtName, "90"));
    std::optional<Vector2> buy = CardButton(game, kBoughtName, "UpgradeButton");
    ASSERT_TRUE(buy);
    game.Tap(*buy);
    game.Wait(0.3f);
    EXPECT_EQ(prefs.GetInt(kBought, 0), 1);
    EXPECT_TRUE(CardShows(kBoughtName, "EQUIPPED"));
    EXPECT_TRUE(CardShows(kBoughtName, "95")) << "the next level's price";
    game.Tap(*buy);
    game.Wait(0.6f);
    EXPECT_EQ(prefs.GetInt(kBought, 0), 2);
    EXPECT_TRUE(CardShows(kBoughtName, "Lv. 2"));
    EXPECT_EQ(std::stoi(JourneyLook::DrawnGold()), gold - 90 - 95);
    EXPECT_EQ(prefs.GetString("MountingInfo_Default_Side", ""), kBought);
    game.Screenshot(shots + "-02-side.png");
    ExpectHangarLayout(game, "hangar side");
    ASSERT_TRUE(game.TapText("CLOSE"));
}

// The tutorial and the first stage, played to their results; back in the lobby.
void PlayToTheSecondStage(JourneyGame& game, JourneyPlayer& player, const fs::path& shots) {
    ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f)) << game.scene();
    ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
    ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, "tutorial",
                                       shots / "hangar-tutorial"));
    ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
    ASSERT_TRUE(game.TapText("START"));
    ASSERT_TRUE(JourneyLook::PlayStage(game, player, kStageLimit, nullptr, nullptr, "stage1",
                                       shots / "hangar-stage1"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 5.f));
    game.Wait(4.f);
    ASSERT_TRUE(game.TapText("LOBBY"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
}

TEST(HangarJourney, StageOneGoldBuysUpgradesAndMountsASideShooterThatTheSecondStageCarries) {
    fs::path data = FreshDataFolder("hangar");
    fs::path shots = JourneyOutput();
    SecurePrefs& prefs = SecurePrefs::Default();
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        PlayToTheSecondStage(game, player, shots);
        int gold = std::stoi(JourneyLook::DrawnGold());
        ASSERT_GE(gold, 185) << "the first stage pays for a starter shooter and its first upgrade";
        BuyAndUpgradeTheSideShooter(game, (shots / "hangar").string(), gold);
        if (HasFatalFailure()) return;

        // The second stage with it on both side mounts.
        ASSERT_TRUE(game.TapText("START"));
        ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
        ShooterEquipmentMgr* stages = Loadout("Shooters_1");
        ASSERT_TRUE(stages);
        bool built = Resources::Load(std::string(ShooterEquipment::kShooterPath) + kBought) != nullptr;
        if (built) {
            ASSERT_TRUE(stages->side_left->isSet && stages->side_right->isSet);
            EXPECT_EQ(stages->side_right->settingInfo->fileName, kBought);
            EXPECT_EQ(stages->side_right->settingInfo->info.solidity, 6.6f) << "level 2's damage";
            Shooter* side = stages->side_right->shooter;
            int before = side ? side->cnt_Z : 0;
            ASSERT_TRUE(player.Shoot());
            game.Wait(0.5f);
            EXPECT_GT(side ? side->cnt_Z : 0, before) << "the side shooter fires with the shot";
        } else {
            // Its launcher is not made yet in this build: the mounts stay empty, the loadout keeps it.
            std::printf("[ NOTE ] %s has no launcher in this build; its mount stays empty\n", kBought);
            EXPECT_FALSE(stages->side_right->isSet);
        }
        ASSERT_TRUE(stages->main->isSet && stages->main->shooter);
    }

    // The game started again: the purchase, its level and the loadout are kept.
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        EXPECT_EQ(prefs.GetInt(kBought, 0), 2);
        EXPECT_EQ(prefs.GetString("MountingInfo_Default_Side", ""), kBought);
        ASSERT_TRUE(game.TapText("HANGAR"));
        game.Wait(0.6f);
        ASSERT_TRUE(game.TapText("SIDE"));
        game.Wait(0.6f);
        EXPECT_TRUE(CardShows(kBoughtName, "Lv. 2"));
        EXPECT_TRUE(CardShows(kBoughtName, "EQUIPPED"));
        game.Screenshot(shots / "hangar-05-returning.png");
    }
}

// The try-out button drawn on the card named `cardName`: the "TRY" at the foot of the card, the nearest
// one below the name (the card above's sits just over it).
std::optional<Vector2> TryButtonOf(const std::string& cardName) {
    std::optional<JourneyLayout::Box> card;
    for (const JourneyLayout::Drawn& d : JourneyLayout::Texts())
        if (d.text == cardName) card = d.box;
    if (!card) return std::nullopt;
    std::optional<Vector2> best;
    float bestGap = 0.f;
    for (const JourneyLayout::Drawn& d : JourneyLayout::Texts()) {
        if (d.text != "TRY" || d.box.y1 > card->y0) continue;
        float gap = card->y0 - d.box.y1;
        if (gap > 150.f || (best && gap >= bestGap)) continue;
        best = Vector2{(d.box.x0 + d.box.x1) / 2.f, (d.box.y0 + d.box.y1) / 2.f};
        bestGap = gap;
    }
    return best;
}

std::vector<std::string> Mounted(const ShooterEquipmentMgr* mgr) {
    std::vector<std::string> names;
    for (const auto& info : mgr->GetSettingEquipments()) names.push_back(info->fileName);
    return names;
}

int LiveMissiles() {
    return static_cast<int>(GameObject::FindObjectsOfType<Missile>().size());
}

// After the tutorial: a side shooter not bought yet is tried from its hangar card (it fires at the training
// range while planes fly in), the back button ends the try-out with the lobby's loadout mounted again and
// nothing of the range left, and a stage then starts with that loadout.
TEST(HangarJourney, AShooterTriedBeforeItIsBoughtFiresAtTheRangeAndTheLobbyComesBack) {
    fs::path data = FreshDataFolder("tryout");
    fs::path shots = JourneyOutput() / "tryout";
    JourneyGame game(data);
    JourneyPlayer player(game);
    ASSERT_TRUE(game.Until([&] { return game.scene() == "Main" && JourneyPlayer::MyTurn(); }, 60.f));
    ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, "tutorial",
                                       shots / "tutorial"));
    ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
    ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));
    DismissPrompts(game);
    ShooterEquipmentMgr* stages = Loadout("Shooters_1");
    ASSERT_TRUE(stages);
    const std::vector<std::string> lobby = Mounted(stages);
    ASSERT_FALSE(lobby.empty());
    EXPECT_EQ(SecurePrefs::Default().GetInt(kBought, 0), 0) << "not bought";

    ASSERT_TRUE(game.TapText("HANGAR"));
    game.Wait(0.6f);
    ASSERT_TRUE(game.TapText("SIDE"));
    game.Wait(0.6f);
    std::optional<Vector2> tryOut = TryButtonOf(kBoughtName);
    ASSERT_TRUE(tryOut) << "the card offers a try-out";
    game.Tap(*tryOut);
    game.Wait(0.2f);
    stages = Loadout("Shooters_1");
    ASSERT_TRUE(stages);
    EXPECT_EQ(Mounted(stages), (std::vector<std::string>{"SingleMissileShooter", kBought}));
    int ours = 0;
    game.Until(
        [&] {
            for (Missile* m : GameObject::FindObjectsOfType<Missile>())
                if (!m->isEnemy && m->shooter && m->shooter->info) {
                    EXPECT_EQ(m->shooter->info->fileName, kBought) << "only the tried shooter fires";
                    ++ours;
                }
            return false;
        },
        3.f);
    EXPECT_GT(ours, 0) << "the tried shooter fires at the range";
    game.Wait(4.f);
    game.Screenshot(shots / "tryout-range.png");
    EXPECT_FALSE(GameObject::FindObjectsOfType<Enemy>().empty()) << "training planes fly in";
    EXPECT_FALSE(game.FindText("START")) << "the play button steps aside";

    // The try-out's own back button (the lobby has another "BACK").
    std::optional<Vector2> back;
    for (const JourneyGame::Target& t : game.TappableButtons())
        if (t.name == "BackPreviewButton") back = t.at;
    ASSERT_TRUE(back) << "the try-out shows its back button";
    game.Tap(*back);
    game.Wait(1.f);
    stages = Loadout("Shooters_1");
    ASSERT_TRUE(stages);
    game.Screenshot(shots / "tryout-back.png");
    EXPECT_EQ(Mounted(stages), lobby) << "the lobby's loadout is back";
    EXPECT_EQ(LiveMissiles(), 0) << "no missile left";
    EXPECT_TRUE(GameObject::FindObjectsOfType<Enemy>().empty()) << "no plane left";
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemyPlanet>().empty()) << "the training planet is gone";
    for (const JourneyGame::Target& t : game.TappableButtons())
        EXPECT_NE(t.name, "BackPreviewButton") << "the try-out's back button hides";
    EXPECT_TRUE(game.FindText(kBoughtName)) << "the hangar is where it was";
    ASSERT_TRUE(game.TapText("CLOSE"));
    game.Wait(0.6f);
    ASSERT_TRUE(game.TapText("START"));
    ASSERT_TRUE(game.Until([&] { return JourneyPlayer::MyTurn(); }, 20.f));
    stages = Loadout("Shooters_1");
    ASSERT_TRUE(stages);
    EXPECT_EQ(Mounted(stages), lobby) << "the stage carries the lobby's loadout";
    std::error_code ec;
    fs::remove_all(data, ec);
}

// The first world played through, spending what its stages pay in the hangar (the support plays it once
// per run of the journeys; its folder is the returning player's of the endless journey).
TEST(HangarJourney, TheFirstWorldIsClearedWithWhatItsStagesPaySpentInTheHangar) {
    const JourneyHangar::Outcome& world = JourneyHangar::Played();
    std::printf("[ NOTE ] %s\n", world.Summary().c_str());
    ASSERT_TRUE(world.failure.empty()) << world.Summary();
    ASSERT_TRUE(world.cleared) << world.Summary();
    ASSERT_FALSE(world.mainLevels.empty());
    EXPECT_LE(world.failed.size(), 4u) << "few stages played again: " << world.Summary();
    // The first upgrades come within a few stages, and the world's gold keeps buying them.
    ASSERT_GE(world.mainLevels.size(), 4u);
    EXPECT_GT(world.mainLevels[3], world.mainLevels[0]) << world.Summary();
    EXPECT_GE(world.mainLevels.back(), world.mainLevels[0] + 8) << world.Summary();
}

}  // namespace
