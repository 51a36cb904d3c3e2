/*
 * Runs the real game inside the test process, headless and one fixed frame at a time, and plays it
 * through pointer samples. A gesture is appended to the input system's script with times on the
 * engine's clock, then frames are stepped until the script has used it up. Looking for texts and
 * buttons reads the live UI objects, with a raycast where it matters what lies on top. Positions
 * go in and out in reference units and are turned into screen pixels only inside. Much of the
 * state is process-wide, so one game must be destroyed before the next is built.
 */
#include "tests/journeys/support/JourneyGame.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "clientlib/http/Config.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/UUIDLoader.h"
#include "content/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/ads/UserHelpReward.h"
#include "tests/journeys/support/DemoScript.h"

namespace fs = std::filesystem;

namespace {
// Takes the lowest build index that has a name, trying 0 to 999; empty when none has.
std::string FirstScene() {
    for (int i = 0; i < 1000; ++i)
        if (std::string name = SceneManager::NameOfBuildIndex(i); !name.empty()) return name;
    return "";
}

// Reference units per screen pixel, for each axis: a screen half as wide as the reference gives x
// = 2. The floor of 1 keeps a screen without a size from dividing by zero.
Vector2 ScreenScale() {
    return {PointerScript::kReferenceWidth / static_cast<float>(std::max(1, Screen::width())),
            PointerScript::kReferenceHeight / static_cast<float>(std::max(1, Screen::height()))};
}

Vector2 ToReference(Vector2 screen) {
    Vector2 s = ScreenScale();
    return {screen.x * s.x, screen.y * s.y};
}

Vector2 ToScreen(Vector2 reference) {
    Vector2 s = ScreenScale();
    return {reference.x / s.x, reference.y / s.y};
}

bool OnScreen(Vector2 at) {
    return at.x >= 0.f && at.y >= 0.f && at.x <= PointerScript::kReferenceWidth &&
           at.y <= PointerScript::kReferenceHeight;
}

// The cast is unchecked, so `t` must belong to a UI object. The corners are taken as screen
// pixels, and the midpoint of two opposite ones is the centre whatever the pivot.
Vector2 CentreOf(const Transform* t) {
    Vector3 corners[4];
    static_cast<const UI::RectTransform*>(t)->GetWorldCorners(corners);
    return ToReference({(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f});
}

// Climbs from the hit object through its parents, so a hit on a button's label counts as the
// button; no hit is inside nothing.
bool IsInside(const GameObject* hit, const GameObject* object) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == object) return true;
    return false;
}
}  // namespace

JourneyGame::JourneyGame(fs::path dataDir, std::optional<PointerScript> script, uint32_t seed)
    : live_(!script) {
    // As the executable's main does it, in its order.
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    Application::SetPersistentDataPath(dataDir.string());
    Application::ResetQuit();
    // Seeded before the engine and the first scene exist, so random draws made while they are set
    // up repeat as well.
    Random::InitState(seed);
    engine_ = std::make_unique<Engine>();
    engine_->System<RenderSystem>();
    Application::SetHeadless(true);
    // A live game gets an empty script, which gives Add something to append to.
    engine_->System<InputSystem>().SetScript(script ? std::move(*script) : PointerScript{});
    RegisterContent();
    SceneManager::LoadScene(FirstScene());
    SceneManager::FlushLoads();
}

JourneyGame::~JourneyGame() {
    // The engine goes first, while the store and the scene registry are still there for whatever
    // it tears down.
    engine_.reset();
    // The next game opens its store afresh, as a new process would.
    SettingsStore::Reset();
    SceneManager::ClearRegistry();
    // The game's own run-wide counters, which a new process starts without.
    UserHelpReward::dieNum = 0;
    // The in-house library's run-wide state, which a new process starts without.
    Zorvan::CP::isFirst = true;
    Zorvan::CrossPromotion::hasAgreed = true;
    Zorvan::UUIDLoader::uuid.clear();
    Zorvan::UUIDLoader::advertisingId.clear();
    Zorvan::UUIDLoader::isTrackingEnabled = false;
    Zorvan::PromotionData::Reset();
    Zorvan::Config::Apply({});
}

double JourneyGame::now() const {
    return engine_->clock().realtime;
}

std::string JourneyGame::scene() const {
    return SceneManager::GetActiveScene().name;
}

void JourneyGame::Frame() {
    engine_->Step(kFrame);
}

void JourneyGame::Wait(float seconds) {
    // Rounds up to whole frames. The small slack absorbs float error: a quotient of 3.00001 gives
    // 3 frames, not 4, while 3.5 still gives 4.
    int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
    for (int i = 0; i < frames; ++i) Frame();
}

// Tests before the first frame, so a condition that already holds costs no time, and once more
// after the last. Only frames stepped by this loop count towards the limit; those `pred` steps
// itself do not.
bool JourneyGame::Until(const std::function<bool()>& pred, float maxSeconds) {
    for (float t = 0.f; t <= maxSeconds; t += kFrame) {
        if (pred()) return true;
        Frame();
    }
    return pred();
}

// --- The pointer -------------------------------------------------------------------------------------------

void JourneyGame::Add(PointerSample::Kind kind, double time, Vector2 at) {
    // In a replay gestures are dropped, so the recorded script stays as it was given.
    if (!live_) return;
    PointerScript* script = engine_->System<InputSystem>().script();
    std::string why;
    if (script && !script->Append({time, kind, at}, &why)) Log::Error("Journey gesture refused: " + why);
}

void JourneyGame::FinishGesture() {
    const PointerScript* script = engine_->System<InputSystem>().script();
    // Waits for the whole script, not just the last gesture, and gives up after 30 seconds of game
    // time.
    Until([&] { return !script || script->finished(); }, 30.f);
    Frame();  // the release's frame
}

void JourneyGame::Tap(Vector2 at) {
    // Due half a frame after this frame, so the next frame takes it, live and replayed alike.
    double t = now() + kFrame / 2.0;
    Add(PointerSample::Kind::Down, t, at);
    // Down and up must fall in different frames. From frame 10, down is due at 10.5 and up at
    // 12.5, so frames 11 and 13 take them.
    Add(PointerSample::Kind::Up, t + 2.0 * kFrame, at);
    FinishGesture();
}

void JourneyGame::Drag(Vector2 from, Vector2 to, float seconds, const std::function<void()>& midway) {
    double t = now() + kFrame / 2.0;
    Add(PointerSample::Kind::Down, t, from);
    Add(PointerSample::Kind::Move, t + seconds, to);
    Add(PointerSample::Kind::Up, t + seconds + kFrame, to);
    // Stops between the move and the release, so `midway` sees the pointer at `to` and still down.
    // For a drag of 4 frames begun at frame 10, the move is due at 14.5, the loop ends at 15 and
    // the release is due at 15.5. If `midway` steps frames itself, the release may come during it.
    if (midway) {
        while (now() < t + seconds) Frame();
        midway();
    }
    FinishGesture();
}

// The reference points into the running engine, so copy the script before the game is destroyed.
const PointerScript& JourneyGame::Recorded() const {
    static const PointerScript kNone;
    const PointerScript* script = engine_->System<InputSystem>().script();
    return script ? *script : kNone;
}

// --- What is drawn
// -------------------------------------------------------------------------------------------

bool JourneyGame::IsTopmost(Vector2 at, const GameObject* object) const {
    // Stricter than FindText: a raycast that hits nothing, or only the object's parent, does not
    // count.
    if (!OnScreen(at)) return false;
    GameObject* hit = UI::UiSystem::Current().Raycast(ToScreen(at));
    return IsInside(hit, object);
}

std::optional<Vector2> JourneyGame::FindText(std::string_view text) const {
    for (UI::Text* t : GameObject::FindObjectsOfType<UI::Text>()) {
        if (t->text != text || !t->gameObject()->activeInHierarchy()) continue;
        Vector2 at = CentreOf(t->transform());
        // A text is no raycast target of its own, as a rule: the plate under it takes the tap.
        if (!OnScreen(at)) continue;
        GameObject* hit = UI::UiSystem::Current().Raycast(ToScreen(at));
        const Transform* plate = t->transform()->parent();
        // A label on a button is found because the ray hits its parent; under a dialog the ray
        // hits the dialog, and the search goes on to the next equal text. Only the direct parent
        // counts as the plate. A text with nothing under the ray is found too, though a tap there
        // may do nothing.
        if (!hit || IsInside(hit, t->gameObject()) || (plate && hit == plate->gameObject())) return at;
    }
    return std::nullopt;
}

// Leaves out the raycast, so a text still counts while something covers it, such as a dialog
// behind a playing video.
std::optional<Vector2> JourneyGame::FindPrompt(std::string_view text) const {
    for (UI::Text* t : GameObject::FindObjectsOfType<UI::Text>()) {
        if (t->text != text || !t->gameObject()->activeInHierarchy()) continue;
        if (Vector2 at = CentreOf(t->transform()); OnScreen(at)) return at;
    }
    return std::nullopt;
}

// True means the text was found, not that the tap had an effect.
bool JourneyGame::TapText(std::string_view text) {
    std::optional<Vector2> at = FindText(text);
    if (at) Tap(*at);
    return at.has_value();
}

std::vector<JourneyGame::Target> JourneyGame::TappableButtons() const {
    std::vector<Target> out;
    for (UI::Button* b : GameObject::FindObjectsOfType<UI::Button>()) {
        if (!b->interactable || !b->enabled() || !b->gameObject()->activeInHierarchy()) continue;
        Vector2 at = CentreOf(b->transform());
        // Only the centre is tested: a button covered there is left out even if its edges are
        // free.
        if (!IsTopmost(at, b->gameObject())) continue;
        UI::Text* label = b->gameObject()->GetComponentInChildren<UI::Text>();
        out.push_back({b->gameObject()->name, label ? label->text : "", at});
    }
    return out;
}

Vector2 JourneyGame::ScreenToReference(Vector2 screen) {
    return ToReference(screen);
}

Vector2 JourneyGame::WorldToReference(Vector2 world) const {
    // Without a main camera the point comes back unconverted, here and in ReferenceToWorld.
    Camera* camera = Camera::main();
    if (!camera) return world;
    Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0.f});
    return ToReference({s.x, s.y});
}

Vector2 JourneyGame::ReferenceToWorld(Vector2 at) const {
    Camera* camera = Camera::main();
    if (!camera) return at;
    Vector2 s = ToScreen(at);
    Vector3 w = camera->ScreenToWorldPoint({s.x, s.y, 0.f});
    return {w.x, w.y};
}

Image JourneyGame::Screenshot(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    Image frame = engine_->System<RenderSystem>().CaptureFrame();
    frame.SavePng(path.string());
    return frame;
}

Color32 JourneyGame::PixelAt(const Image& frame, Vector2 at) {
    int x = static_cast<int>(at.x / PointerScript::kReferenceWidth * static_cast<float>(frame.width()));
    int y = static_cast<int>(at.y / PointerScript::kReferenceHeight * static_cast<float>(frame.height()));
    // A point on the far edge scales to one past the last pixel: in a frame 540 wide it gives x =
    // 540, clamped to 539.
    x = std::clamp(x, 0, frame.width() - 1);
    y = std::clamp(y, 0, frame.height() - 1);
    return frame.GetPixel(x, y);
}

// --- Folders
// -------------------------------------------------------------------------------------------------

bool PlayDemoFirstRun(const fs::path& dataDir, std::string* why) {
    fs::path file = ShippedData() / "Demo" / "first-run.txt";
    std::string reason;
    std::optional<PointerScript> script = PointerScript::Load(file.string(), &reason);
    // The same file is read twice, once for its events and once for the settings in its comments.
    std::optional<DemoScript::Header> header = DemoScript::ReadHeader(file);
    if (!script || !header) {
        if (why) *why = script ? "the demo's header cannot be read" : reason;
        return false;
    }
    JourneyGame game(dataDir, std::move(*script));
    game.Wait(static_cast<float>(header->seconds));
    // Looked for only once the recorded length has run, so the clear panel must still be showing
    // then.
    if (game.FindText("STAGE CLEAR")) return true;
    if (why) *why = "the demo's first run did not end with the first stage cleared";
    return false;
}

fs::path FreshDataFolder(const std::string& label) {
    std::string tmpl = (fs::temp_directory_path() / ("planetkeep-" + label + "-XXXXXX")).string();
    // mkdtemp creates the folder and writes its unique ending over the X's in place, so runs side
    // by side do not share data. On failure the path returned is not created here; the JourneyGame
    // constructor makes it.
    char* made = mkdtemp(tmpl.data());
    return made ? fs::path(made) : fs::temp_directory_path() / ("planetkeep-" + label);
}

fs::path ShippedData() {
    return fs::path(Resources::dataRoot());
}

fs::path JourneyOutput() {
    // Depends on the working directory the tests are started from.
    return fs::current_path() / "journeys";
}
