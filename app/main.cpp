// The game executable: parses options, prepares the data folder and log, then runs the first scene in a
// window or headless.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/Options.h"
#include "content/Content.h"
#include "core/dev/DevSwitch.h"
#include "core/stage/PlayOutcome.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace {
// The type a signal handler may portably write. The handler does nothing else; the run loops poll
// the flag and end the run in normal code.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// The scene with the lowest build index starts the game.
std::string FirstScene() {
    // Gaps in the numbering are skipped, up to index 999. With no name found the result is empty,
    // and main runs an empty world.
    for (int i = 0; i < 1000; ++i)
        if (std::string name = SceneManager::NameOfBuildIndex(i); !name.empty()) return name;
    return "";
}

// A variable that is set but empty counts as absent. This only looks at the environment, so
// opening the window can still fail; main handles that separately.
bool DisplayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Call it after the run loop: whatever is still pending then can no longer be taken.
void ReportUntakenScreenshots(const RenderSystem& rs) {
    for (const auto& s : rs.pendingScreenshots())
        Log::Warning("Screenshot " + s.path + " at " + std::to_string(s.at) +
                     " s was not taken: the run ended first");
}

// Wall-clock frames paced to Application::targetFrameRate (-1 runs unpaced). A minimised window pauses the
// game; the time spent minimised is not handed to the next frame. A run given screenshots ends after the
// last.
int RunWindow(Engine& engine, RenderSystem& rs, const Options& o) {
    using Clock = std::chrono::steady_clock;
    // Dereferenced without a test, so this function may be called only once OpenWindow has
    // succeeded; main sees to that by turning to headless otherwise.
    Window& window = *rs.window();
    auto last = Clock::now(), next = last;
    while (!Application::quitRequested()) {
        rs.PumpWindowEvents();
        if (g_stop || window.closeRequested()) break;
        if (window.minimised()) {
            rs.PumpWindowEvents(100);
            // Both clocks restart: `last` keeps the pause out of the next delta, and `next` keeps
            // the pacing from counting it as lateness.
            last = next = Clock::now();
            continue;
        }
        auto now = Clock::now();
        // The delta runs from the start of the previous frame to the start of this one, so it
        // includes the pacing sleep. The first is close to zero.
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // A run without screenshots has nothing pending from the start, so the first test keeps it
        // from ending after one frame.
        if (!o.screenshots.empty() && rs.pendingScreenshots().empty()) break;
        if (int fps = Application::targetFrameRate(); fps > 0) {
            // The deadline advances from the previous deadline, not from the present time, so
            // small oversleeps don't add up: at 50 fps the deadlines stay 20 ms apart even if one
            // wake-up is 1 ms late.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (next < now) next = now;  // behind: start afresh rather than rush to catch up
            std::this_thread::sleep_until(next);
        }
    }
    // Leaving through a signal, a closed window or the last screenshot hasn't requested a quit
    // yet, so it is done here for every way out.
    Application::Quit();
    return 0;
}

// Each step gets the same dt and nothing sleeps, so game time doesn't depend on the machine's
// speed.
int RunHeadless(Engine& engine, const Options& o) {
    const uint64_t frames = HeadlessFrames(o.seconds, o.fixedDt);
    for (uint64_t i = 0; i < frames && !Application::quitRequested(); ++i) {
        engine.Step(o.fixedDt);
        // Turns the signal into a quit request, which the loop condition sees before the next
        // step.
        if (g_stop) Application::Quit();
    }
    Application::Quit();
    return 0;
}
}  // namespace

// Returns 2 for bad options or a log file that can't be opened, and 0 after showing the help;
// these exits come before the engine exists.
int main(int argc, char** argv) {
    std::string error;
    auto parsed = ParseOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "planetkeep: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    Options o = *parsed;
    if (o.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    // Done ahead of the other set-up so that later messages, such as a data folder failure, can
    // reach the file.
    if (!o.logFile.empty() && !Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "planetkeep: cannot open log file %s\n", o.logFile.c_str());
        return 2;
    }
    // Must precede create_directories, which reads the path back.
    if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    // The error_code overload doesn't throw for a file system failure, so the run goes on after
    // logging it. A folder that already exists is no error.
    if (ec)
        Log::Error("Cannot create the data folder " + Application::persistentDataPath() + ": " +
                   ec.message());
    // Tests whether a seed was given, not its value, so --seed 0 is honoured.
    if (o.seed) Random::InitState(*o.seed);
    DevSwitch::on = o.dev;

    // Installed before loading begins: a signal during it only sets the flag, and the run loop
    // then ends early.
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    Engine engine;
    // The window opens before anything else asks whether the run is headless.
    auto& render = engine.System<RenderSystem>();
    bool headless = o.headless || !DisplayPresent();
    if (!headless && !render.OpenWindow()) {
        Log::Warning("Running headless instead");
        headless = true;
    }
    Application::SetHeadless(headless);
    for (const Screenshot& s : o.screenshots) render.ScheduleScreenshot(s.file, s.at);
    if (!o.inputScript.empty()) {
        std::string why;
        if (auto script = PointerScript::Load(o.inputScript, &why))
            engine.System<InputSystem>().SetScript(std::move(*script));
        else
            Log::Error("Input script ignored: " + why);
    }

    RegisterContent();
    std::string first = FirstScene();
    if (first.empty())
        Log::Warning("No scene is registered; running an empty world");
    else
        SceneManager::LoadScene(first);
    SceneManager::FlushLoads();
    Log::Out(std::string("Planetkeep: ") + (headless ? "headless" : "window") + ", progress in " +
             Application::persistentDataPath());
    int code = headless ? RunHeadless(engine, o) : RunWindow(engine, render, o);
    if (headless) {
        // Without an instance a default Outcome is described, so every headless run that gets here
        // logs an outcome line.
        PlayOutcome* outcome = PlayOutcome::Instance();
        Log::Out(PlayOutcome::Describe(outcome ? outcome->Current() : PlayOutcome::Outcome{}));
    }
    ReportUntakenScreenshots(render);
    return code;
}
