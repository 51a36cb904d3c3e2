// The game executable: parses options, prepares the data folder and log, then runs the first scene in a
// window or headless.
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/Options.h"
#include "engine/core/Core.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// The scene with the lowest build index starts the game.
std::string FirstScene() {
    for (int i = 0; i < 1000; ++i)
        if (std::string name = SceneManager::NameOfBuildIndex(i); !name.empty()) return name;
    return "";
}

int RunHeadless(Engine& engine, const Options& o) {
    for (float t = 0; t < o.seconds && !Application::quitRequested(); t += o.fixedDt) {
        engine.Step(o.fixedDt);
        if (g_stop) Application::Quit();
    }
    Application::Quit();
    return 0;
}
}  // namespace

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
    if (!o.logFile.empty() && !Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "planetkeep: cannot open log file %s\n", o.logFile.c_str());
        return 2;
    }
    if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    if (ec)
        Log::Error("Cannot create the data folder " + Application::persistentDataPath() + ": " +
                   ec.message());
    if (o.seed) Random::InitState(*o.seed);
    Application::SetHeadless(true);

    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    Engine engine;
    std::string first = FirstScene();
    if (first.empty())
        Log::Warning("No scene is registered; running an empty world");
    else
        SceneManager::LoadScene(first);
    return RunHeadless(engine, o);
}
