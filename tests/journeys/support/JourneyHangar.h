// JourneyHangar: what the journeys look for in the hangar (a card's buttons and texts, its layout), and
// the first world as a new player plays it, from a fresh data folder through the pointer
// alone: the tutorial, the first stage, the second side shooter bought and upgraded with its gold, then
// every stage up to and through the boss stage, spending what each stage pays in the hangar before the
// next (the main shooter's upgrades first, then the side shooter's); a failed stage is played again. The
// folder it leaves is the returning player's of later journeys (the endless mode).
//
// Played() plays it once per process and hands every caller the same outcome; the seed of its random
// state is PK_JOURNEY_SEED when set, else the journeys' seed, so one seed always plays the same world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class JourneyGame;
class ShooterEquipmentMgr;

namespace JourneyHangar {

// The side shooter the first stage's gold buys: "Burst".
inline constexpr const char* kSideShooter = "MultipleMissileShooter";
inline constexpr const char* kSideShooterName = "Burst";
inline constexpr const char* kMainShooterName = "Single Missile";
inline constexpr int kStages = 10;  // the first world's, its boss stage last

struct Outcome {
    std::filesystem::path data;
    uint32_t seed = 0;
    bool cleared = false;         // "NextStage" reached the second world
    std::vector<int> failed;      // the stages failed and played again, in order
    std::vector<int> mainLevels;  // the main shooter's level at the start of each stage played
    int upgradesBought = 0;       // levels bought between stages (the side shooter's first two aside)
    double playSeconds = 0.0;     // game time from the first tap to the last stage's result
    std::string failure;          // what stopped the journey before the end, if anything
    std::string Summary() const;
};

const Outcome& Played();
// A copy of the folder Played() left, for one journey to change as it likes.
std::filesystem::path ReturningPlayerFolder(const std::string& label);

// The button (by object name) of the hangar card named `cardName`: the nearest one on its row.
std::optional<Vector2> CardButton(JourneyGame& game, const std::string& cardName, const std::string& object);
// The text drawn on that button ("" when none).
std::string CardButtonLabel(JourneyGame& game, const std::string& cardName, const std::string& object);
// Whether `text` is drawn within a card's height of the card named `cardName`.
bool CardShows(const std::string& cardName, const std::string& text);
// The hangar's texts: every one inside the hangar sheet and none over another (test failures otherwise,
// named after `screen`).
void ExpectHangarLayout(JourneyGame& game, const std::string& screen);
// The loadout of the player's planet with that object name ("Shooters_1": the stages' one and the
// first endless one).
ShooterEquipmentMgr* Loadout(const std::string& name);
// Taps away what the lobby may put in front of the player after a stage: the rate-us prompt and the
// unlock pop-up's cards.
void DismissPrompts(JourneyGame& game);

}  // namespace JourneyHangar
