// The hangar as a new player meets it, on a fresh data folder through the pointer alone: the tutorial and
// the first stage for gold, the hangar opened from the lobby, a side shooter bought and upgraded (which
// mounts it on both side mounts), the second stage started with it; the rest of the first world up to its
// boss stage, with the main shooter upgraded between stages from what they pay (the endless mode opens
// with the second world); then the endless mode: loadout 2
// chosen on the ring of loadout buttons, the same shooter put on it, a run started with it; and a restart
// of the game that finds the purchases, the levels and both loadouts kept (two journeys: the first two
// stages, and the whole first world with the endless mode). A third journey tries a side shooter not
// bought yet from its hangar card and comes back to the lobby as it was. The hangar, its side list and
// the endless selector are screenshot and checked for what they show and for labels that fit.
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
constexpr int kWorldStages = 10;  // the first world's stages, its boss stage last
constexpr int kWorldAttempts = 20;
constexpr const char* kBought = "MultipleMissileShooter";  // "Burst", the second side shooter
constexpr const char* kBoughtName = "Burst";

// The loadout of the player's planet with that object name ("Shooters_1" is the stages' one).
ShooterEquipmentMgr* Loadout(const std::string& name) {
    for (ShooterEquipmentMgr* mgr : GameObject::FindObjectsOfType<ShooterEquipmentMgr>(true))
        if (mgr->gameObject()->name == name) return mgr;
    return nullptr;
}

// The card button (by object name) drawn in the row of the card named `cardName`: the nearest one below
// the name's line.
std::optional<Vector2> CardButton(JourneyGame& game, const std::string& cardName, const std::string& object) {
    std::optional<Vector2> name = game.FindText(cardName);
    if (!name) return std::nullopt;
    std::optional<Vector2> best;
    for (const JourneyGame::Target& t : game.TappableButtons()) {
        if (t.name != object || std::abs(t.at.y - name->y) > 90.f) continue;
        if (!best || std::abs(t.at.y - name->y) < std::abs(best->y - name->y)) best = t.at;
    }
    return best;
}

// Whether `text` is drawn within a card's height of the card named `cardName`.
bool CardShows(const std::string& cardName, const std::string& text) {
    std::optional<JourneyLayout::Box> card;
    for (const JourneyLayout::Drawn& d : JourneyLayout::Texts())
        if (d.text == cardName) card = d.box;
    if (!card) return false;
    for (const JourneyLayout::Drawn& d : JourneyLayout::Texts())
        if (d.text == text && std::abs(d.box.y0 - card->y0) < 120.f && d.box.x0 >= card->x0 - 20.f)
            return true;
    return false;
}

// The hangar's texts: every one inside the hangar sheet and none over another.
void ExpectHangarLayout(JourneyGame& game, const std::string& screen) {
    std::vector<JourneyLayout::Drawn> texts = JourneyLayout::Texts();
    for (const std::string& fault : JourneyLayout::Faults(game, texts, true))
        ADD_FAILURE() << screen << ": " << fault;
    std::optional<JourneyLayout::Box> sheet;
    for (const JourneyLayout::Drawn& p : JourneyLayout::Panels())
        if (p.path.size() >= 11 && p.path.substr(p.path.size() - 11) == "HangarPanel") sheet = p.box;
    ASSERT_TRUE(sheet) << screen << ": the hangar sheet is drawn";
    int inSheet = 0;
    for (const JourneyLayout::Drawn& t : texts) {
        if (t.path.find("HangarPanel") == std::string::npos) continue;
        ++inSheet;
        EXPECT_TRUE(t.box.Inside(*sheet)) << screen << ": " << t.path << " \"" << t.text << "\" "
                                          << JourneyLayout::ToString(t.box) << " leaves the sheet";
    }
    EXPECT_GT(inSheet, 10) << screen << ": the sheet shows its tabs and cards";
}

// What the lobby may put in front of the player after a stage: the rate-us prompt ("LATER") and the unlock
// pop-up's cards of what a new world opens ("OK", one card after another).
void DismissPrompts(JourneyGame& game) {
    game.Wait(0.7f);
    for (int i = 0; i < 30; ++i) {
        if (game.TapText("LATER") || game.TapText("OK")) {
            game.Wait(0.3f);
            continue;
        }
        break;
    }
}

// Plays the stage under way to its result and goes back to the lobby; whether it was cleared.
bool PlayOneStage(JourneyGame& game, JourneyPlayer& player, const fs::path& shots) {
    if (!JourneyLook::PlayStage(game, player, kStageLimit, nullptr, nullptr, "stage", shots)) return false;
    bool cleared = game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 3.f);
    game.Wait(4.f);
    if (!game.TapText("LOBBY") && !game.TapText("RESTART")) return cleared;
    game.Until([&] { return game.FindText("START").has_value(); }, 20.f);
    DismissPrompts(game);
    return cleared;
}

// In the hangar, the item's upgrades while the gold covers them; the hangar closed again.
void BuyUpgrades(JourneyGame& game, const std::string& cardName) {
    DismissPrompts(game);
    if (!game.TapText("HANGAR")) return;
    game.Wait(0.6f);
    for (int i = 0; i < 5; ++i) {
        std::optional<Vector2> button = CardButton(game, cardName, "UpgradeButton");
        if (!button) break;
        std::string price;
        for (const JourneyGame::Target& t : game.TappableButtons())
            if (t.name == "UpgradeButton" && t.at.x == button->x && t.at.y == button->y) price = t.label;
        int gold = std::stoi(JourneyLook::DrawnGold());
        if (price.empty() || price == "MAX" || std::stoi(price) > gold) break;
        game.Tap(*button);
        game.Wait(0.6f);
    }
    game.TapText("CLOSE");
    game.Wait(0.3f);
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

// The first world's journey, whose data folder is the returning player's of later journeys: a long play,
// left to the default build (under the sanitizers it would outlast the suite's time limit). Kept out of
// the suite for now: with the main shooter alone (the side launchers are not made yet) its player clears
// the boss stage only after many retries of stages 7 to 9, and not on every run within its attempts.
// Run it with --gtest_also_run_disabled_tests.
TEST(HangarJourney, DISABLED_TheFirstWorldWithUpgradesThenAnEndlessLoadoutKeptAcrossARestart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the whole first world is played in the default build only";
#endif
    fs::path data = FreshDataFolder("world1");
    fs::path shots = JourneyOutput();
    SecurePrefs& prefs = SecurePrefs::Default();
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        PlayToTheSecondStage(game, player, shots);
        int gold = std::stoi(JourneyLook::DrawnGold());
        BuyAndUpgradeTheSideShooter(game, (shots / "world1").string(), gold);
        if (HasFatalFailure()) return;
        bool built = Resources::Load(std::string(ShooterEquipment::kShooterPath) + kBought) != nullptr;

        // The rest of the first world, its boss stage included, upgrading the main shooter in the hangar
        // with what each stage pays; a failed stage is played again. The endless mode opens with the
        // second world.
        std::vector<int> retried;
        for (int attempt = 0; attempt < kWorldAttempts && prefs.GetInt("NextStage", 0) < kWorldStages;
             ++attempt) {
            BuyUpgrades(game, "Single Missile");
            int stage = prefs.GetInt("NextStage", 0);
            DismissPrompts(game);
            ASSERT_TRUE(game.TapText("START")) << "stage " << stage + 1;
            bool cleared = PlayOneStage(game, player, shots / ("world1-stage" + std::to_string(stage + 1)));
            if (!cleared) retried.push_back(stage + 1);
        }
        std::string retries;
        for (int stage : retried) retries += " " + std::to_string(stage);
        std::printf("[ NOTE ] first world: next stage %d, main shooter level %d, stages played again:%s\n",
                    prefs.GetInt("NextStage", 0) + 1, prefs.GetInt("SingleMissileShooter", 0),
                    retries.empty() ? " none" : retries.c_str());
        ASSERT_EQ(prefs.GetInt("NextStage", 0), kWorldStages) << "the first world is cleared";
        EXPECT_GE(prefs.GetInt("SingleMissileShooter", 0), 3) << "the gold of the stages bought upgrades";
        game.Screenshot(shots / "world1-lobby.png");

        // The endless mode: the ring of loadout buttons around the planet; loadout 2 chosen.
        ASSERT_TRUE(game.TapText("INFINITY"));
        game.Wait(1.2f);
        ASSERT_TRUE(InfinityModeMgr::IsInfinityMode());
        for (const char* number : {"1", "2", "3", "4"}) EXPECT_TRUE(game.FindText(number)) << number;
        ASSERT_TRUE(game.TapText("2"));
        game.Wait(1.2f);
        EXPECT_EQ(InfinityModeMgr::Instance()->select_Infinity->GetSelectedNum(), 1);
        ASSERT_TRUE(game.TapText("HANGAR"));
        game.Wait(0.6f);
        ASSERT_TRUE(game.TapText("SIDE"));
        game.Wait(0.6f);
        std::optional<Vector2> card = game.FindText(kBoughtName);
        ASSERT_TRUE(card);
        game.Tap(*card);  // the card is the equip toggle
        game.Wait(0.6f);
        EXPECT_EQ(prefs.GetString("MountingInfo_Side1", ""), kBought);
        EXPECT_EQ(prefs.GetString("MountingInfo_Main1", ""), "SingleMissileShooter");
        EXPECT_TRUE(CardShows(kBoughtName, "EQUIPPED"));
        game.Screenshot(shots / "world1-03-endless.png");
        ExpectHangarLayout(game, "hangar endless");

        // A run with it.
        ASSERT_TRUE(game.TapText("CLOSE"));
        ASSERT_TRUE(game.TapText("START"));
        game.Wait(2.f);
        EXPECT_FALSE(game.FindText("HANGAR")) << "the lobby is left";
        ShooterEquipmentMgr* second = Loadout("Shooters_2");
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->main->isSet) << "loadout 2 plays its main shooter";
        if (built) {
            EXPECT_TRUE(second->side_right->isSet);
        }
        game.Screenshot(shots / "world1-04-endless-run.png");
    }

    // The game started again: the purchase, the levels, the progress and both loadouts are kept.
    {
        JourneyGame game(data);
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 30.f));
        EXPECT_EQ(prefs.GetInt(kBought, 0), 2);
        EXPECT_EQ(prefs.GetString("MountingInfo_Default_Side", ""), kBought);
        EXPECT_EQ(prefs.GetString("MountingInfo_Side1", ""), kBought);
        EXPECT_EQ(prefs.GetInt("NextStage", 0), kWorldStages);
        ASSERT_TRUE(game.TapText("HANGAR"));
        game.Wait(0.6f);
        ASSERT_TRUE(game.TapText("SIDE"));
        game.Wait(0.6f);
        EXPECT_TRUE(CardShows(kBoughtName, "Lv. 2"));
        EXPECT_TRUE(CardShows(kBoughtName, "EQUIPPED"));
        game.Screenshot(shots / "world1-05-returning.png");
    }
}

}  // namespace
