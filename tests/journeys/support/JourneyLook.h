// JourneyLook: what a player looks at during a journey, and how a player goes on from it: where the
// tutorial's hints and the aim guide are drawn, the colours the screenshots are checked for, the labels of
// the lobby, and the loops that play a stage to its end or tap every button on the screen. Everything is
// read from the drawn scene; the player acts only through JourneyGame's pointer. Positions are reference
// pixels.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "tests/journeys/support/DemoScript.h"

class JourneyGame;
class JourneyPlayer;

namespace JourneyLook {

// Where the drag hint's hand is drawn, when it shows.
std::optional<Vector2> DragHint(JourneyGame& game);
// Where the tutorial's pointing finger's tip is, when it shows.
std::optional<Vector2> Finger(JourneyGame& game);
// The main shooter on the player's planet.
std::optional<Vector2> MainShooter(JourneyGame& game);
// The aim guide's dots being drawn.
std::vector<Vector2> GuideDots(JourneyGame& game);
// Whether the ability card panel is open, and its cards' centres (those a tap reaches).
bool CardPanelOpen();
std::vector<Vector2> Cards(JourneyGame& game);

bool IsHand(Color32 c);
bool IsGuide(Color32 c);
bool IsBackground(Color32 c);
bool IsRock(Color32 c);
// Whether gold-coloured text is drawn near `at`.
bool HasGold(const Image& frame, Vector2 at);

// The wallet's gold as drawn, and the lobby's stage label.
std::string DrawnGold();
std::string DrawnDiamonds();
std::string StageLabel();
// Whether the label names stage `number` of its world.
bool StageLabelShows(int number);

// Fires the next turn's shot at the nearest enemy planet and looks at it before the shot and right after the
// blast: the number of pixels on that planet's disc that showed its rock crust before and show the
// background after.
// Screenshots both under `shots` (prefix). -1 when no turn came or no planet was there.
int HolePixelsOfAShot(JourneyGame& game, JourneyPlayer& player, const std::filesystem::path& shots);

// What PlayStage met on its way.
struct Progress {
    bool cardPanel = false;
    float panelDelay = -1.f;       // seconds of real time from the wave's clear to the panel
    bool pausedWhileOpen = false;  // the world stood still every frame the panel was open
    int cardFaces = 0;             // the most different faces the cards showed while shuffling
    bool cardsTurned = false;      // a card was seen part way through its turn
    bool cardPicked = false;
    int hudRowAfterPick = 0;  // the HUD's held-ability slots after the panel closed
    bool timeRunsAfter = false;
    bool finger = false;
    bool fingerTapped = false;
    bool fingerDrawn = false;  // the pointing hand's pixels in the screenshot of its first point
    int shots = 0;
    // The relay strip's planets left at the start (drawn), whether one was spent, whether the tutorial's
    // deadly hit (its damage number, 99999) showed, and whether its passive step came and went.
    int relayAtStart = -1;
    bool relayUsed = false;
    bool deadlyHit = false;
    bool passiveStep = false;
    bool passiveStepDone = false;
};
// Plays the stage under way until its result (clear or fail) panel shows or `seconds` of play pass: a shot
// at every turn, a tap at the tutorial's finger when it points and the joystick is off, a card picked when
// the panel offers them. Notes the card panel's moments in `demo` and screenshots them under `shots`
// (prefix). `until`, when given, is asked before every move and stops the play once it holds (the player
// means to go on differently). Whether a result panel showed.
bool PlayStage(JourneyGame& game, JourneyPlayer& player, float seconds, Progress* seen,
               DemoScript::Header* demo, const std::string& moment, const std::filesystem::path& shots,
               const std::function<bool()>& until = {});
// Watches the desktop rewarded video that a tap has asked for to its end and closes it with a tap; whether
// it came, ended and went.
bool WatchVideo(JourneyGame& game);
// Taps every button that shows, once each by name and label, through the panels they open, and back to
// "Main" whenever a tap leaves it; screenshots each new screen under `shots` (prefix).
void TapEverything(JourneyGame& game, const std::filesystem::path& shots);

}  // namespace JourneyLook
