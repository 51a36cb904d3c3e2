/*
 * Plays stages and looks at them as a player would, using scene objects mostly to learn where
 * things are drawn. PlayStage() is the main loop: each pass notes what it sees in a Progress and
 * then makes one move at most, trying the card panel, the pointing finger and a shot in that
 * order. The small readers turn UI paths and world positions into reference points without
 * stepping the game, and the colour tests judge a screenshot's pixels at such points.
 * HolePixelsOfAShot(), WatchVideo() and TapEverything() step the game themselves.
 */
#include "tests/journeys/support/JourneyLook.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include <set>
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "core/turn/GuidLine.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "platform/DesktopAds.h"
#include "platform/Platform.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/journeys/support/JourneyPlayer.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"

namespace fs = std::filesystem;

namespace JourneyLook {

namespace {
constexpr Color32 kBackground{28, 38, 66, 255};
constexpr Color32 kGold{250, 204, 74, 255};
// Larger than the biggest enemy planet of the first stages (world units); a missile's flight and blast.
constexpr float kPlanetRadius = 1.1f;
// The longest wait for the player's turn, and separately for a missile to start and to land.
constexpr float kTurnSeconds = 20.f;
// About seven frames at JourneyGame::kFrame.
constexpr float kUploadSeconds = 0.12f;
// Where a tap closes an ended video.
constexpr Vector2 kMiddle{540.f, 960.f};
// The crust of the enemy planets (the rock look of their pieces).
constexpr Color32 kRocks[] = {{70, 56, 54, 255}, {122, 96, 84, 255}, {172, 142, 118, 255}};
// Labels of the buttons that leave the screen they are on.
const std::string kLeaving[] = {"START", "INFINITY", "RESUME", "RESTART", "LOBBY", "NEXT", "BACK", "<"};
// TapEverything() ends at the fourth round in a row without a button to tap, after three waits of
// two seconds.
constexpr int kIdleRounds = 3;
constexpr int kTapRounds = 80;
// A button that stays on its screen is tapped three times at most; one that leaves it, once.
constexpr int kRepeatTaps = 3;
// The longest a screen may offer the same tap before the player gives up on it.
constexpr int kSameTapLimit = 3;

int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The cast is unchecked, so `t` must be the transform of a UI element.
Vector2 CentreOfObject(JourneyGame& game, Transform* t) {
    Vector3 corners[4];
    static_cast<UI::RectTransform*>(t)->GetWorldCorners(corners);
    return game.ScreenToReference({(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f});
}

// The centre of an active UI element, found by its path from the canvas.
std::optional<Vector2> UiCentre(JourneyGame& game, const char* path, Vector2 pivotShift = {0.f, 0.f}) {
    // None when the canvas or the path is missing, or when the element is inactive or no UI
    // rectangle, so callers can use it to ask whether something is showing.
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* rt = dynamic_cast<UI::RectTransform*>(t);
    if (!rt) return std::nullopt;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 centre{(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
    Vector2 half{(corners[2].x - corners[0].x) / 2.f, (corners[2].y - corners[0].y) / 2.f};
    // The shift is in half sizes: {0, 0.9} on a hand 200 high and centred at 500 gives 590, just
    // inside its top edge.
    Vector2 screen{centre.x + half.x * pivotShift.x, centre.y + half.y * pivotShift.y};
    return game.ScreenToReference(screen);
}

// The text of an active label, found by its path from the canvas.
std::string TextAt(const char* path) {
    // A missing or inactive label reads as an empty text, not as an error.
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    UI::Text* text = t && t->gameObject()->activeInHierarchy() ? t->GetComponent<UI::Text>() : nullptr;
    return text ? text->text : "";
}

// The relay strip's planets still to play (the current one included), as the strip shows them.
int RelayLeft() {
    // Items not yet set up are left out, and the current planet counts because it is not marked
    // used.
    int n = 0;
    for (RelayItem_UI* item : GameObject::FindObjectsOfType<RelayItem_UI>())
        n += item->isInit && !item->isUsed;
    return n;
}

bool RelaySpent() {
    for (RelayItem_UI* item : GameObject::FindObjectsOfType<RelayItem_UI>(true))
        if (item->isUsed) return true;
    return false;
}

// A damage number beginning with `digits` drawn over the play field.
bool DamageNumberDrawn(std::string_view digits) {
    // A search held to position 0, so the digits have to open the text; more may follow them.
    for (UI::WorldText* t : GameObject::FindObjectsOfType<UI::WorldText>())
        if (t->text.rfind(digits, 0) == 0) return true;
    return false;
}

// Zero while there is no stage, so it can be asked in any scene.
int ClearedWaves() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->clearWaveNum : 0;
}

// What the cards' faces show now (their names), one entry a card.
std::vector<std::string> CardFaces() {
    std::vector<std::string> out;
    for (AbilityButton_UI* card : GameObject::FindObjectsOfType<AbilityButton_UI>())
        if (card->nameText) out.push_back(card->nameText->text);
    return out;
}

// The HUD row of the abilities held: its slots that show.
int HeldAbilitySlots() {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* row = canvas ? canvas->transform()->Find("StageDefaultUI/AbilityStateWindow") : nullptr;
    if (!row) return 0;
    int n = 0;
    for (Transform* slot : row->children()) n += slot->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
}

// FindText() wants the words on screen and uncovered, so a result still hidden by something else
// does not count yet.
bool ResultShown(JourneyGame& game) {
    return game.FindText("STAGE CLEAR").has_value() || game.FindText("STAGE FAILED").has_value();
}
}  // namespace

std::optional<Vector2> DragHint(JourneyGame& game) {
    return UiCentre(game, "SlideFinger/Hand");
}

std::optional<Vector2> Finger(JourneyGame& game) {
    // The tip is the top middle of the hand.
    return UiCentre(game, "Finger", {0.f, 0.9f});
}

// Only the first shooter of the list is looked at; an empty list or an empty first place gives
// none.
std::optional<Vector2> MainShooter(JourneyGame& game) {
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    if (!aim || aim->shooters.empty() || !aim->shooters.front()) return std::nullopt;
    return game.WorldToReference(Flat(aim->shooters.front()->transform()->position()));
}

std::vector<Vector2> GuideDots(JourneyGame& game) {
    std::vector<Vector2> out;
    GuidLine* guide = GameObject::FindObjectOfType<GuidLine>();
    if (!guide) return out;
    for (const Ref<GameObject>& dot : guide->dots)
        if (dot && dot->activeInHierarchy()) {
            Vector2 at = game.WorldToReference(Flat(dot->transform()->position()));
            // Dots beyond the edge are dropped, so each point returned lies within the picture.
            if (at.x > 0.f && at.y > 0.f && at.x < 1080.f && at.y < 1920.f) out.push_back(at);
        }
    return out;
}

bool CardPanelOpen() {
    return GameObject::FindObjectOfType<AbilitySelect_UI>() != nullptr;
}

// A card counts when its isSelected is set and nothing covers its centre. PlayStage() takes an
// empty list to mean that there is nothing to pick yet.
std::vector<Vector2> Cards(JourneyGame& game) {
    std::vector<Vector2> out;
    for (AbilityButton_UI* card : GameObject::FindObjectsOfType<AbilityButton_UI>()) {
        Vector2 at = CentreOfObject(game, card->transform());
        if (card->isSelected && game.IsTopmost(at, card->gameObject())) out.push_back(at);
    }
    return out;
}

// Stricter than IsGuide(): a grey of 200 passes there but not here, while a grey of 230 passes
// both, so IsGuide() cannot tell a dot from the hand.
bool IsHand(Color32 c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}

bool IsGuide(Color32 c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}

// Near any one of the three rock shades is enough.
bool IsRock(Color32 c) {
    for (Color32 rock : kRocks)
        if (Distance(c, rock) < 50) return true;
    return false;
}

// A small margin for blending: {36, 44, 70} differs by 8 + 6 + 4 = 18 and passes.
bool IsBackground(Color32 c) {
    return Distance(c, kBackground) < 24;
}

// Searches 300 pixels to each side and 30 up and down in steps of 3, because the text's strokes
// need not cross the point itself. The first match ends it.
bool HasGold(const Image& frame, Vector2 at) {
    for (int dy = -30; dy <= 30; dy += 3)
        for (int dx = -300; dx <= 300; dx += 3)
            if (Distance(JourneyGame::PixelAt(frame,
                                              {at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)}),
                         kGold) < 60)
                return true;
    return false;
}

std::string DrawnGold() {
    return TextAt("GoldText");
}

std::string DrawnDiamonds() {
    return TextAt("DiamondText");
}

std::string StageLabel() {
    return TextAt("StageSelect/StageText");
}

// Accepts the number between two markup tags, as in ">3<", or as the last word. For 1, "STAGE 1"
// passes and "STAGE 11" does not, since a space must come before the digits. The length test keeps
// the start position from going below zero.
bool StageLabelShows(int number) {
    std::string label = StageLabel();
    std::string n = std::to_string(number);
    return label.find(">" + n + "<") != std::string::npos ||
           (label.size() > n.size() &&
            label.compare(label.size() - n.size() - 1, std::string::npos, " " + n) == 0);
}

// Counts sample points that were rock before the shot and background after it. -1 means that no
// shot could be measured (no turn, no planet or no enemy); 0 means that the shot opened no hole.
int HolePixelsOfAShot(JourneyGame& game, JourneyPlayer& player, const fs::path& shots) {
    if (!game.Until([] { return JourneyPlayer::MyTurn(); }, kTurnSeconds)) return -1;
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    if (!aim || !aim->planet) return -1;
    std::optional<Vector2> target = ScriptedPlayer::NearestEnemyPlanet(Flat(aim->planet->position()));
    if (!target) return -1;
    // Fixed before the shot and used for both pictures, so the planet and the camera must stay
    // where they are in between.
    Vector2 centre = game.WorldToReference(*target);
    // Measures the world radius in pixels by projecting a second point: at 100 pixels a unit, 1.1
    // becomes 110.
    float radius = (game.WorldToReference(*target + Vector2{kPlanetRadius, 0.f}) - centre).magnitude();
    Image before = game.Screenshot(shots.string() + "-before.png");
    player.Shoot();
    // The flight and the blast, then the piece's upload (before a dying planet fades away).
    auto flying = [] {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (!m->isEnemy && m->IsFlying()) return true;
        return false;
    };
    // Waits for the launch first; otherwise the next wait would be over at once, before the
    // missile exists.
    game.Until(flying, kTurnSeconds);
    game.Until([&] { return !flying(); }, kTurnSeconds);
    game.Wait(kUploadSeconds);
    Image after = game.Screenshot(shots.string() + "-after.png");
    int holes = 0;
    // Every second pixel in both directions, so the count is about a quarter of the hole's area in
    // pixels.
    for (float dy = -radius; dy <= radius; dy += 2.f)
        for (float dx = -radius; dx <= radius; dx += 2.f) {
            if (dx * dx + dy * dy > radius * radius) continue;
            Vector2 at{centre.x + dx, centre.y + dy};
            // Both conditions are needed: gaps that were there before and rock hidden by some
            // other colour are not counted.
            if (IsRock(JourneyGame::PixelAt(before, at)) && IsBackground(JourneyGame::PixelAt(after, at)))
                ++holes;
        }
    return holes;
}

// True only when a result is on screen; false when the time is up or `until` holds, which the
// caller has to tell apart. `seen` and `demo` may be null. Every way round the loop steps at least
// one frame, so game time moves on and the limit is reached.
bool PlayStage(JourneyGame& game, JourneyPlayer& player, float seconds, Progress* seen,
               DemoScript::Header* demo, const std::string& moment, const fs::path& shots,
               const std::function<bool()>& until) {
    // The notes also steer the loop (first pick, first finger tap), so they are kept even when the
    // caller wants none.
    Progress local;
    Progress& p = seen ? *seen : local;
    double end = game.now() + seconds;
    Vector2 lastTap{-1.f, -1.f};
    int sameTaps = 0;
    bool panelWasOpen = false;
    bool picked = false;
    // Waves cleared before this call are the baseline and do not count as new.
    int clearedWaves = ClearedWaves();
    double waveClearedAt = -1.0;
    std::set<std::string> faces;
    double nextDebug = game.now();
    while (game.now() < end) {
        if (std::getenv("PK_JOURNEY_DEBUG") && game.now() >= nextDebug) {
            nextDebug += 15.0;
            game.Screenshot(shots.string() + "-debug-" + std::to_string(static_cast<int>(game.now())) +
                            ".png");
        }
        // Checked before `until`, so a result wins when both hold in the same pass.
        if (ResultShown(game)) return true;
        if (until && until()) return false;
        // Taken once, at the first turn, before a planet of the strip can be spent in this loop.
        if (p.relayAtStart < 0 && JourneyPlayer::MyTurn()) p.relayAtStart = RelayLeft();
        // What is drawn may be gone by the next pass, so a flag once set stays set.
        p.relayUsed = p.relayUsed || RelaySpent();
        p.deadlyHit = p.deadlyHit || DamageNumberDrawn("99999");
        if (Tutorial* tutorial = GameObject::FindObjectOfType<Tutorial>()) {
            if (tutorial->isUsePassiveStart) p.passiveStep = true;
            // Done means that the step was seen running and then seen over; never having seen it
            // does not count.
            if (p.passiveStep && !tutorial->isUsePassiveStart) p.passiveStepDone = true;
        }
        // Comes before the panel check, so a panel opening in the same pass gets a delay of 0. A
        // wave cleared at 42.0 with the panel at 43.5 gives 1.5.
        if (int cleared = ClearedWaves(); cleared > clearedWaves) {
            clearedWaves = cleared;
            waveClearedAt = game.now();
        }
        const bool panel = CardPanelOpen();
        if (panel && !panelWasOpen) {
            p.cardPanel = true;
            if (waveClearedAt >= 0.0) p.panelDelay = static_cast<float>(game.now() - waveClearedAt);
            // Starts as true for each panel, and the passes below clear it as soon as one of them
            // finds time running.
            p.pausedWhileOpen = true;
            // Names and pick belong to one panel; without the reset a second panel would never be
            // picked from.
            faces.clear();
            picked = false;
            if (demo) demo->shots.push_back({game.now(), moment + "-cards"});
            game.Screenshot(shots.string() + "-cards.png");
        }
        if (!panel && panelWasOpen) {
            // Closed: the HUD row holds what was picked, and the world runs again.
            game.Wait(0.5f);
            // The best of all panels is kept, so a later one that shows less does not lower it.
            p.hudRowAfterPick = std::max(p.hudRowAfterPick, HeldAbilitySlots());
            p.timeRunsAfter = Time::timeScale() > 0.f;
            p.cardFaces = std::max(p.cardFaces, static_cast<int>(faces.size()));
        }
        panelWasOpen = panel;
        if (panel) {
            p.pausedWhileOpen = p.pausedWhileOpen && Time::timeScale() == 0.f;
            // The set gathers the different names seen while the panel is open, so a card that
            // changes its face adds one for each.
            for (const std::string& face : CardFaces()) faces.insert(face);
            // An angle strictly between the two faces means that a card was caught in the middle
            // of its turn.
            for (AbilityButton_UI* card : GameObject::FindObjectsOfType<AbilityButton_UI>())
                if (card->yRotation() > 1.f && card->yRotation() < 179.f) p.cardsTurned = true;
            // Taken only after a pick, so the tap cannot pass the choice by. FindPrompt() is used
            // because the panel lies over this text.
            if (std::optional<Vector2> more = game.FindPrompt("TAP TO CONTINUE"); more && picked) {
                game.Tap(*more);
                continue;
            }
            std::vector<Vector2> cards = Cards(game);
            if (!cards.empty() && !picked) {
                // In the tutorial the finger shows which card; elsewhere the first will do.
                Vector2 pick = cards.front();
                // The card nearest the fingertip is meant: with cards at x 240, 540 and 840 in one
                // row and the tip at 560, the middle one is tapped.
                if (std::optional<Vector2> finger = Finger(game)) {
                    p.finger = true;
                    for (Vector2 c : cards)
                        if ((c - *finger).magnitude() < (pick - *finger).magnitude()) pick = c;
                }
                if (demo && !p.cardPicked) demo->shots.push_back({game.now(), moment + "-pick"});
                if (!p.cardPicked) game.Screenshot(shots.string() + "-pick.png");
                game.Tap(pick);
                p.cardPicked = picked = true;
                continue;
            }
            // Nothing to tap yet, as while the cards turn. The `continue` keeps the finger and the
            // shot below from being tried under an open panel.
            game.Frame();
            continue;
        }
        std::optional<Vector2> finger = Finger(game);
        if (finger) p.finger = true;
        // After three taps on the same spot (within 4 pixels) the finger is left alone until a
        // shot sets the count back, so a hint that does not react cannot hold up the stage. On the
        // player's turn the shot goes first.
        if (finger && !JourneyPlayer::MyTurn() && sameTaps < kSameTapLimit) {
            // A player follows the finger.
            sameTaps = (*finger - lastTap).magnitude() < 4.f ? sameTaps + 1 : 1;
            lastTap = *finger;
            if (!p.fingerTapped) {
                if (demo) demo->shots.push_back({game.now(), moment + "-finger"});
                Image frame = game.Screenshot(shots.string() + "-finger.png");
                // Looks at the middle of the hand, not at the tip that is tapped, which lies close
                // to the picture's edge.
                if (std::optional<Vector2> hand = UiCentre(game, "Finger"))
                    p.fingerDrawn = IsHand(JourneyGame::PixelAt(frame, *hand));
            }
            p.fingerTapped = true;
            game.Tap(*finger);
            continue;
        }
        // When no shot can be taken now, one frame passes and everything is looked at again.
        if (player.Shoot()) {
            ++p.shots;
            sameTaps = 0;
            continue;
        }
        game.Frame();
    }
    // The last move may have brought the result up just as the time ran out.
    return ResultShown(game);
}

bool WatchVideo(JourneyGame& game) {
    // The cast holds only where the platform's ads are the desktop ones.
    auto& ads = static_cast<DesktopAds&>(Platform::Ads());
    if (!game.Until([&] { return ads.showing(); }, 3.f)) return false;
    // Waits for the video's own length and two seconds more; a 30 second video gets 32.
    if (!game.Until([&] { return ads.videoEnded(); },
                    static_cast<float>(ads.settings().rewardedSeconds) + 2.f))
        return false;
    // Only an ended video is closed by the tap, so the wait above has to come first.
    game.Tap(kMiddle);
    return game.Until([&] { return !ads.showing(); }, 2.f);
}

void TapEverything(JourneyGame& game, const fs::path& shots) {
    // Counted by name and label together, so a button whose label changes counts as a new one.
    std::map<std::string, int> taps;
    int idle = 0;
    std::ofstream log(shots.string() + ".txt");
    int screens = 0;
    for (int round = 0; round < kTapRounds; ++round) {
        if (game.scene() != "Main") {
            // Back in the title: its one button (the start, drawn on its plate) brings the player back.
            auto title = [&] { return game.scene() == "Main" || !game.TappableButtons().empty(); };
            if (!game.Until(title, 10.f)) return;
            // The wait ends for either reason, so the scene is asked again; outside "Main" it
            // means that there is a button, and front() is valid.
            if (game.scene() != "Main") {
                log << game.now() << " " << game.scene() << " " << game.TappableButtons().front().name
                    << "\n";
                game.Tap(game.TappableButtons().front().at);
            }
            game.Until([&] { return game.scene() == "Main"; }, 10.f);
            game.Wait(2.f);
            continue;
        }
        // What stays on this screen first; what leaves it (a start, a close, a reload) once nothing else is
        // new; with nothing new, again what opened something before (a panel, whose buttons may be new).
        std::optional<JourneyGame::Target> next, leaving, again;
        // One pass picks the first new button that stays, the first new one that leaves, and the
        // least tapped of the old ones. With one tapped twice and another once, the latter is
        // taken; equal counts keep the earlier.
        for (const JourneyGame::Target& t : game.TappableButtons()) {
            const int done = taps[t.name + "|" + t.label];
            bool leaves = std::find(std::begin(kLeaving), std::end(kLeaving), t.label) != std::end(kLeaving);
            if (done == 0 && !leaves && !next) next = t;
            if (done == 0 && leaves && !leaving) leaving = t;
            if (done > 0 && done < kRepeatTaps && !leaves &&
                (!again || done < taps[again->name + "|" + again->label]))
                again = t;
        }
        if (!next) next = leaving;
        if (!next) next = again;
        if (!next) {
            // A screen on its way (a loading panel, a slide) offers nothing for a moment.
            if (++idle > kIdleRounds) return;
            game.Wait(2.f);
            continue;
        }
        // Only rounds in a row count as idle, so a slow screen does not use up the patience for
        // the next.
        idle = 0;
        ++taps[next->name + "|" + next->label];
        log << game.now() << " " << game.scene() << " " << next->name << " \"" << next->label << "\"\n";
        game.Tap(next->at);
        game.Wait(1.5f);
        // Pictures are numbered from 1 in the order of the taps in "Main"; taps in the title are
        // logged but have no picture.
        game.Screenshot(shots.string() + "-" + std::to_string(++screens) + ".png");
    }
}

}  // namespace JourneyLook
