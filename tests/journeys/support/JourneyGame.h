// JourneyGame: the real game as a player meets it, for the journeys. It starts as the game's executable
// does (a new Engine, the data folder, the seed, the render and input systems, the content registered,
// the scene of the lowest build index loaded) and is stepped with a fixed frame time, as the headless run
// with --fixed-dt is. It is played only through the pointer: every tap and drag is an event added to the
// input system's script in the --input format, so Recorded() is a script the executable replays frame for
// frame (events are due half a frame after the frame in which they were decided, so the replayed time
// stamps land in the same frames). A gesture is added whole (its down, moves and up at once), so the
// script's glide between events is the same live and replayed.
//
// Finding things is done as a player does it, from what is drawn: a text's on-screen rectangle
// (FindText), the topmost raycast target under a point (IsTopmost), the world drawn at a screen point
// (WorldToReference). Positions are reference pixels of the 1080 × 1920 screen (origin bottom-left), the
// script's units. Reading the game's state to assert is fine; nothing here changes it but the pointer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/image/Image.h"
#include "engine/input/PointerScript.h"

namespace UI {
class Text;
}

class JourneyGame {
  public:
    // The demo's and the journeys' run: the seed and the frame time scripts/run passes.
    static constexpr uint32_t kSeed = 7;
    static constexpr float kFrame = 1.f / 60.f;

    // Starts the game on `dataDir` (made when missing) with the random state of `seed`; `script`: play a
    // recorded script instead of live gestures.
    explicit JourneyGame(std::filesystem::path dataDir, std::optional<PointerScript> script = std::nullopt,
                         uint32_t seed = kSeed);
    ~JourneyGame();
    JourneyGame(const JourneyGame&) = delete;
    JourneyGame& operator=(const JourneyGame&) = delete;

    Engine& engine() { return *engine_; }
    double now() const;
    std::string scene() const;

    void Frame();
    void Wait(float seconds);
    // Frames until `pred` holds or `maxSeconds` of frames pass; whether it held.
    bool Until(const std::function<bool()>& pred, float maxSeconds);

    // --- The pointer (reference pixels) ------------------------------------------------------------------
    // A press and a release two frames apart, then frames until the release has been taken.
    void Tap(Vector2 at);
    // A press at `from`, a glide to `to` over `seconds`, a release there; then frames until it is taken.
    // `midway` runs once the glide has reached `to`, before the release (to look at the screen while the
    // finger is down).
    void Drag(Vector2 from, Vector2 to, float seconds, const std::function<void()>& midway = {});
    const PointerScript& Recorded() const;

    // --- What is drawn ------------------------------------------------------------------------------------
    // The centre (reference pixels) of the first active text drawn with exactly `text` whose centre is
    // on screen and not covered (a tap there reaches it, the plate that holds it, or nothing); none
    // otherwise.
    std::optional<Vector2> FindText(std::string_view text) const;
    // The centre of the first active text drawn with exactly `text` on screen, whatever lies over it (a
    // prompt such as "TAP TO CONTINUE" over a panel that takes the tap).
    std::optional<Vector2> FindPrompt(std::string_view text) const;
    // Taps the text if it is there; whether it was.
    bool TapText(std::string_view text);
    // Every active, interactable button whose centre is on screen and topmost: the name of its object and
    // its centre.
    struct Target {
        std::string name;
        std::string label;  // the text drawn on it, if any
        Vector2 at;
    };
    std::vector<Target> TappableButtons() const;
    // Whether a press at `at` would land on `object` or inside it.
    bool IsTopmost(Vector2 at, const GameObject* object) const;
    // A point of the screen (pixels, as the canvas's world space has them) in reference pixels.
    static Vector2 ScreenToReference(Vector2 screen);
    // A world point where the camera draws it, and back.
    Vector2 WorldToReference(Vector2 world) const;
    Vector2 ReferenceToWorld(Vector2 at) const;
    // Draws the frame now and writes it to `path` (folders made); the picture.
    Image Screenshot(const std::filesystem::path& path);
    // The pixel of a picture at a reference point.
    static Color32 PixelAt(const Image& frame, Vector2 at);

  private:
    void Add(PointerSample::Kind kind, double time, Vector2 at);
    void FinishGesture();

    std::unique_ptr<Engine> engine_;
    bool live_;
};

// Plays the bundled demo's first run (the tutorial and the first stage) on `dataDir`, as a returning
// player's past; whether it ended with the first stage cleared ("STAGE CLEAR" drawn). `why` says what
// stopped it otherwise.
bool PlayDemoFirstRun(const std::filesystem::path& dataDir, std::string* why);
// A fresh folder under the system's temporary folder (kept until the caller removes it).
std::filesystem::path FreshDataFolder(const std::string& label);
// The shipped data folder (the PK_DATA_ROOT the test runner sets, else ./data).
std::filesystem::path ShippedData();
// Where the journeys leave what a person may look at (screenshots, recorded scripts).
std::filesystem::path JourneyOutput();
