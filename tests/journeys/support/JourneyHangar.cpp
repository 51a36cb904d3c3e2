/*
 * Plays the first world through the pointer, spends its gold between stages, and reads and checks
 * the hangar's cards as they are drawn. Played() runs Play() once into a single Outcome that the
 * helpers add to, while progress is read back from SecurePrefs, so the loop follows the game's own
 * "NextStage". A helper stops the run by filling Outcome::failure; false alone may just mean a
 * lost stage. Card lookups start from the card's drawn name, so the hangar must be open on the
 * right tab first.
 */
#include "tests/journeys/support/JourneyHangar.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLayout.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace fs = std::filesystem;

namespace JourneyHangar {

namespace {

// Both limits are seconds of game time: PlayStage() compares them with game.now().
constexpr float kTutorialLimit = 240.f;
constexpr float kStageLimit = 300.f;
// Stages played at most: every stage once and a few played again. A world that needs more is out of
// balance, and the journey says so.
constexpr int kAttempts = kStages + 6;
// Ends a buying spree even if the price and the gold drawn never change after a tap.
constexpr int kMaxPurchasesAtOnce = 12;

// Reads the whole number a text begins with: "350 G" gives 350. A text that does not begin with
// one, such as an empty label, gives -1, which callers treat as no price, no gold or no seed.
int Number(const std::string& text) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    return end && end != text.c_str() ? static_cast<int>(n) : -1;
}

// Counts from 0, so the stage a player calls 3 is NextStage() 2. A fresh folder has no entry and
// starts at 0; a value of kStages or more means the first world is done.
int NextStage() {
    return SecurePrefs::Default().GetInt("NextStage", 0);
}

// Returns false so that a caller can record the reason and leave in one statement.
bool Fail(Outcome& out, const std::string& why) {
    out.failure = why;
    return false;
}

// Back in the lobby from a result panel; whether the stage was cleared.
bool PlayTheStageUnderWay(JourneyGame& game, JourneyPlayer& player, float limit, const fs::path& shots,
                          Outcome& out) {
    // Only the stage itself is timed; the result panel, the way back and the hangar are left out
    // of playSeconds.
    double start = game.now();
    bool ended = JourneyLook::PlayStage(game, player, limit, nullptr, nullptr, "stage", shots);
    out.playSeconds += game.now() - start;
    if (!ended) return Fail(out, "stage " + std::to_string(NextStage() + 1) + " came to no result");
    // PlayStage() returns true for either result, so the panel's text decides. It must be read
    // before the button below is tapped, as leaving takes the panel away; after a lost stage the
    // three seconds simply run out.
    bool cleared = game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 3.f);
    game.Wait(4.f);
    if (!game.TapText("LOBBY") && !game.TapText("RESTART")) return Fail(out, "the result has no way back");
    // A prompt may cover START, and FindText() skips covered texts, so a prompt's own button also
    // counts as being back in the lobby.
    auto lobby = [&] { return game.FindText("START") || game.FindText("LATER") || game.FindText("OK"); };
    if (!game.Until(lobby, 20.f)) {
        game.Screenshot(shots.string() + "-stuck.png");
        return Fail(out, "the lobby did not come back after stage " + std::to_string(NextStage() + 1));
    }
    // Leaves START and HANGAR uncovered for the caller.
    DismissPrompts(game);
    return cleared;
}

// Taps the card's button while the gold covers its price; the levels bought.
int BuyWhileTheGoldLasts(JourneyGame& game, const std::string& cardName) {
    int bought = 0;
    for (int i = 0; i < kMaxPurchasesAtOnce; ++i) {
        // Button, price and gold are read afresh on each pass, since a purchase changes them. With
        // 500 gold and prices of 200 then 350, the first is bought, 300 remain, and the second
        // ends the loop with 1 returned. A label without a number reads as -1 and ends it too.
        std::optional<Vector2> button = CardButton(game, cardName, "UpgradeButton");
        int price = Number(CardButtonLabel(game, cardName, "UpgradeButton"));
        if (!button || price <= 0 || price > Number(JourneyLook::DrawnGold())) break;
        game.Tap(*button);
        // Gives the purchase time to show before the next pass reads the screen.
        game.Wait(0.4f);
        ++bought;
    }
    return bought;
}

// The hangar between stages: the main shooter's next levels first, then the side shooter's.
void SpendTheGold(JourneyGame& game, Outcome& out) {
    DismissPrompts(game);
    // No HANGAR button means nothing is bought, which does not count as a failure of the journey.
    if (!game.TapText("HANGAR")) return;
    game.Wait(0.6f);
    if (game.TapText("MAIN")) game.Wait(0.4f);
    // The main shooter buys first, so the side shooter gets only what gold is left.
    out.upgradesBought += BuyWhileTheGoldLasts(game, kMainShooterName);
    if (game.TapText("SIDE")) {
        game.Wait(0.4f);
        out.upgradesBought += BuyWhileTheGoldLasts(game, kSideShooterName);
    }
    game.TapText("CLOSE");
    game.Wait(0.3f);
}

bool Play(Outcome& out, const fs::path& shots) {
    JourneyGame game(out.data, std::nullopt, out.seed);
    JourneyPlayer player(game);
    // The tutorial starts by itself in "Main"; the first turn marks the point where shots can be
    // taken.
    if (!game.Until([&] { return game.scene() == "Main" && JourneyPlayer::MyTurn(); }, 40.f))
        return Fail(out, "the tutorial's first turn never came");
    // A lost tutorial does not end the journey; only a recorded failure does. The path is a prefix
    // to which the screenshots add their own endings.
    if (!PlayTheStageUnderWay(game, player, kTutorialLimit, shots / "world1-tutorial", out) &&
        !out.failure.empty())
        return false;

    // The first stage, then its gold on the second side shooter and its first upgrade.
    for (int attempt = 0; attempt < kAttempts && NextStage() < kStages; ++attempt) {
        // Taken before the stage is played, because a win moves NextStage() on. With ten stages,
        // sixteen attempts leave room for six losses.
        int stage = NextStage() + 1;
        // Stage 1 has to pay first. While the stored level is under 2 this runs again before each
        // later stage, so gold that falls short once is made up for after the next one.
        if (stage > 1 && SecurePrefs::Default().GetInt(kSideShooter, 0) < 2) {
            DismissPrompts(game);
            game.TapText("HANGAR");
            game.Wait(0.6f);
            game.TapText("SIDE");
            game.Wait(0.4f);
            // The first tap buys the shooter and the second upgrades it. The button is looked up
            // again for each, and a missing one is skipped.
            for (int i = 0; i < 2; ++i)
                if (std::optional<Vector2> buy = CardButton(game, kSideShooterName, "UpgradeButton")) {
                    game.Tap(*buy);
                    game.Wait(0.4f);
                }
            game.TapText("CLOSE");
            game.Wait(0.3f);
        }
        if (stage > 1) SpendTheGold(game, out);
        // Noted after the spending and before START, one entry for each attempt, so a stage played
        // twice has two entries.
        out.mainLevels.push_back(SecurePrefs::Default().GetInt("SingleMissileShooter", 0));
        DismissPrompts(game);
        if (!game.TapText("START")) return Fail(out, "no START for stage " + std::to_string(stage));
        bool cleared = PlayTheStageUnderWay(game, player, kStageLimit,
                                            shots / ("world1-stage" + std::to_string(stage)), out);
        if (!out.failure.empty()) return false;
        if (!cleared) out.failed.push_back(stage);
    }
    out.cleared = NextStage() >= kStages;
    if (!out.cleared)
        return Fail(out,
                    "the first world is not cleared within " + std::to_string(kAttempts) + " stages played");
    game.Screenshot(shots / "world1-lobby.png");
    return true;
}

// Zero is a valid seed. An unset variable, a negative number or a text that does not begin with a
// number falls back to JourneyGame::kSeed.
uint32_t Seed() {
    const char* text = std::getenv("PK_JOURNEY_SEED");
    int n = text ? Number(text) : -1;
    return n >= 0 ? static_cast<uint32_t>(n) : JourneyGame::kSeed;
}

}  // namespace

// A stage lost twice is listed twice, as in "stages played again: 4 4".
std::string Outcome::Summary() const {
    std::string s =
        "seed " + std::to_string(seed) + (cleared ? ", cleared" : ", not cleared") + ", stages played again:";
    for (int stage : failed) s += " " + std::to_string(stage);
    if (failed.empty()) s += " none";
    s += "; main shooter levels by stage:";
    for (int level : mainLevels) s += " " + std::to_string(level);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", playSeconds);
    s += "; " + std::to_string(upgradesBought) + " levels bought; " + seconds + " s of play";
    if (!failure.empty()) s += "; stopped: " + failure;
    return s;
}

// The outcome is stored before Play() runs, so a journey that stopped early is kept as well and
// not tried again. Callers must look at `cleared` and `failure` themselves; the reference stays
// valid for the rest of the process.
const Outcome& Played() {
    static std::unique_ptr<Outcome> played;
    if (!played) {
        played = std::make_unique<Outcome>();
        played->data = FreshDataFolder("world1");
        played->seed = Seed();
        Play(*played, JourneyOutput());
        std::printf("[ NOTE ] first world: %s\n", played->Summary().c_str());
    }
    return *played;
}

fs::path ReturningPlayerFolder(const std::string& label) {
    fs::path copy = FreshDataFolder(label);
    std::error_code ec;
    // Play()'s game is destroyed before Played() returns, so no engine of that run still uses the
    // folder being copied.
    fs::copy(Played().data, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return copy;
}

// Compares heights only. With the name at y 1000, a button at 960 is taken and one at 1180 is
// beyond the 90 pixels of its row. Covered or non-interactable buttons are not among the targets,
// so they give none.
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

std::string CardButtonLabel(JourneyGame& game, const std::string& cardName, const std::string& object) {
    std::optional<Vector2> button = CardButton(game, cardName, object);
    if (!button) return "";
    // No frame is stepped between the two lookups, so the centres are computed from the same
    // layout and can be compared exactly.
    for (const JourneyGame::Target& t : game.TappableButtons())
        if (t.name == object && t.at.x == button->x && t.at.y == button->y) return t.label;
    return "";
}

// Measures from the bottom left of the card's name. With the name at x0 200, y0 800, a text at x0
// 190, y0 700 counts: it is 100 pixels lower and only 10 to the left.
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

void ExpectHangarLayout(JourneyGame& game, const std::string& screen) {
    std::vector<JourneyLayout::Drawn> texts = JourneyLayout::Texts();
    // The same look is passed as the earlier one, so a text with a path of its own counts as at
    // rest and must be wholly on screen. `true` leaves out the planet, which the sheet may hide.
    for (const std::string& fault : JourneyLayout::Faults(game, texts, true))
        ADD_FAILURE() << screen << ": " << fault;
    std::optional<JourneyLayout::Box> sheet;
    // Matches the end of the path, 11 being the length of "HangarPanel", so panels inside the
    // sheet are not taken for it.
    for (const JourneyLayout::Drawn& p : JourneyLayout::Panels())
        if (p.path.size() >= 11 && p.path.substr(p.path.size() - 11) == "HangarPanel") sheet = p.box;
    if (!sheet) {
        ADD_FAILURE() << screen << ": the hangar sheet is drawn";
        return;
    }
    int inSheet = 0;
    for (const JourneyLayout::Drawn& t : texts) {
        if (t.path.find("HangarPanel") == std::string::npos) continue;
        ++inSheet;
        EXPECT_TRUE(t.box.Inside(*sheet)) << screen << ": " << t.path << " \"" << t.text << "\" "
                                          << JourneyLayout::ToString(t.box) << " leaves the sheet";
    }
    // Without a least number of texts, an empty sheet would pass the check above.
    EXPECT_GT(inSheet, 10) << screen << ": the sheet shows its tabs and cards";
}

ShooterEquipmentMgr* Loadout(const std::string& name) {
    for (ShooterEquipmentMgr* mgr : GameObject::FindObjectsOfType<ShooterEquipmentMgr>(true))
        if (mgr->gameObject()->name == name) return mgr;
    return nullptr;
}

// The first wait lets a prompt slide in. Prompts may follow one another, so it looks again after
// each tap and stops at the first look that finds neither button, or after thirty taps.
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

}  // namespace JourneyHangar
