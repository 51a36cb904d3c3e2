// A returning player's first stage through the pointer alone: the tutorial played out on a fresh folder,
// the lobby's Start, the first wave cleared by aiming, the card panel after it, a card tapped whose effect
// shows in the shots (side missiles leaving each finished missile, a second bonus missile, bigger
// missiles, harder missiles), and the stage played on to its clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyLook.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/base/Missile.h"
#include "weapons/missiles/AbilityMissile.h"

namespace fs = std::filesystem;

namespace {

constexpr float kTutorialLimit = 240.f;
constexpr float kStageLimit = 300.f;

template <class M>
int FlyingOf(const std::function<bool(M*)>& which) {
    int n = 0;
    for (M* m : GameObject::FindObjectsOfType<M>())
        if (m->IsFlying() && which(m)) ++n;
    return n;
}

// The cards a player can read on the panel, and what each shows in the next shots.
struct Visible {
    const char* name;  // the card's drawn name
    std::function<bool()> seen;
};

std::vector<Visible> VisibleCards() {
    return {
        {"Side Missiles", [] { return FlyingOf<SideMissile>([](SideMissile*) { return true; }) > 0; }},
        {"Main Bonus Shot",
         [] { return FlyingOf<Missile>([](Missile* m) { return m->isBonusMissile && !m->isEnemy; }) > 0; }},
        {"Hard Missiles",
         [] {
             return FlyingOf<Missile>([](Missile* m) {
                        auto item = m->ShooterItem();
                        return !m->isEnemy && item && m->GetSolidity() > item->info.solidity * 1.1f;
                    }) > 0;
         }},
        {"Big Missiles",
         [] {
             return FlyingOf<Missile>([](Missile* m) {
                        return !m->isEnemy && m->transform()->localScale().x > m->originScale.x * 1.05f;
                    }) > 0;
         }},
    };
}

TEST(AbilityCardJourney, ACardPickedAfterTheFirstWaveShowsInTheNextShots) {
    fs::path data = FreshDataFolder("ability-card");
    fs::path shots = JourneyOutput();
    {
        JourneyGame game(data);
        JourneyPlayer player(game);
        ASSERT_TRUE(game.Until([&] { return game.scene() == "Main"; }, 20.f));
        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kTutorialLimit, nullptr, nullptr, "tutorial",
                                           shots / "ability-card-tutorial"));
        ASSERT_TRUE(game.TapText("LOBBY") || game.TapText("RESTART"));
        ASSERT_TRUE(game.Until([&] { return game.FindText("START").has_value(); }, 20.f));

        // Stage 1 from the lobby; its first wave cleared by aiming at the nearest planet each turn.
        ASSERT_TRUE(game.TapText("START"));
        const double start = game.now();
        while (!JourneyLook::CardPanelOpen() && game.now() - start < kStageLimit)
            if (!player.Shoot()) game.Frame();
        ASSERT_TRUE(JourneyLook::CardPanelOpen()) << "the card panel after the first wave";

        // The cards settle; the player reads them and taps one whose effect shows in the shots.
        ASSERT_TRUE(game.Until([&] { return JourneyLook::Cards(game).size() == 3; }, 10.f));
        std::vector<std::string> dealt;
        for (AbilityButton_UI* card : GameObject::FindObjectsOfType<AbilityButton_UI>())
            if (card->isSelected && card->info) dealt.push_back(card->info->name);
        std::optional<Visible> chosen;
        std::optional<Vector2> at;
        for (const Visible& v : VisibleCards())
            if (!chosen)
                if ((at = game.FindText(v.name))) chosen = v;
        ASSERT_TRUE(chosen) << "no card with a visible effect among: " << ::testing::PrintToString(dealt);
        game.Screenshot(shots / "ability-card-01-cards.png");
        game.Tap(*at);
        ASSERT_TRUE(game.Until([&] { return game.FindPrompt("TAP TO CONTINUE").has_value(); }, 5.f));
        game.Tap(*game.FindPrompt("TAP TO CONTINUE"));
        ASSERT_TRUE(game.Until([] { return !JourneyLook::CardPanelOpen(); }, 3.f));

        // Its effect in the next shots.
        bool seen = false;
        const double after = game.now();
        while (!seen && game.now() - after < 60.0) {
            if (!player.Shoot()) game.Frame();
            seen = chosen->seen();
        }
        EXPECT_TRUE(seen) << chosen->name << " shows in the shots";
        game.Screenshot(shots / "ability-card-02-effect.png");

        // And the stage to its clear.
        ASSERT_TRUE(JourneyLook::PlayStage(game, player, kStageLimit, nullptr, nullptr, "stage1",
                                           shots / "ability-card-stage1"));
        EXPECT_TRUE(game.Until([&] { return game.FindText("STAGE CLEAR").has_value(); }, 5.f));
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
