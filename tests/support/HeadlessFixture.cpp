/*
 * Gives each test a fresh engine, a temporary data folder and a captured log, and clears them away
 * afterwards. The engine is built last and destroyed first, so folder and capture exist for its
 * whole life.
 */
#include "tests/support/HeadlessFixture.h"

#include <unistd.h>

#include "engine/storage/SettingsStore.h"
#include <cstdlib>

namespace fs = std::filesystem;

void HeadlessFixture::SetUp() {
    log_ = std::make_unique<Log::Capture>();
    // Setting PK_TEST_VERBOSE to anything, even an empty value, lets the log through.
    Log::SetQuiet(std::getenv("PK_TEST_VERBOSE") == nullptr);
    std::string tmpl = (fs::temp_directory_path() / "planetkeep-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
    char* made = mkdtemp(tmpl.data());
    dataDir_ = made ? made : (fs::temp_directory_path() / "planetkeep-test").string();
    Application::SetPersistentDataPath(dataDir_);
    Application::SetHeadless(true);
    Application::ResetQuit();
    // A fixed seed gives each test the same random sequence in every run.
    Random::InitState(12345);
    engine = std::make_unique<Engine>();
}

void HeadlessFixture::TearDown() {
    engine.reset();
    SettingsStore::Reset();  // the next test opens its own store in its own folder
    std::error_code ec;
    // With an error code, a failed removal does not throw.
    fs::remove_all(dataDir_, ec);
    log_.reset();
}

GameObject* HeadlessFixture::MakeObject(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

std::vector<GameObject*> HeadlessFixture::MakeChain(const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    // Each object becomes the child of the one before it: A, B, C gives C inside B inside A.
    for (auto& n : names) out.push_back(MakeObject(n, out.empty() ? nullptr : out.back()));
    return out;
}
