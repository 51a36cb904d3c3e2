/*
 * Keeps a process-wide table of scene builders and turns load requests into entries on the
 * engine's pending queue. LoadScene and LoadSceneAsync check the name and queue it; PerformLoad
 * later does the swap: unload, fill in the active Scene, run the builder, raise sceneLoaded. A
 * queued entry with a null operation is a plain load, one with an AsyncOperation a gradual one.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
struct SceneEntry {
    int buildIndex;
    SceneManager::Builder builder;
};
// A function-local static is built on first use, so registering during static initialisation works
// in any order.
std::map<std::string, SceneEntry>& Registry() {
    static std::map<std::string, SceneEntry> r;
    return r;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    Engine* e = Engine::TryCurrent();
    if (!e) return out;
    for (auto& o : e->world().objects())
        if (o->alive() && !o->transform()->parent() && o->scene() == this) out.push_back(o.get());
    return out;
}

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    Registry()[name] = SceneEntry{buildIndex, std::move(builder)};
}
bool SceneManager::Exists(const std::string& name) {
    return Registry().count(name) > 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}
// If two scenes share an index, the alphabetically first name wins, because the map is ordered by
// name.
std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    for (auto& [name, entry] : Registry())
        if (entry.buildIndex == buildIndex) return name;
    return "";
}
void SceneManager::ClearRegistry() {
    Registry().clear();
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("Scene not found: " + name);
        return;
    }
    // Never under the caller: the caller may be a handler of an object the load destroys.
    Engine::Current().pendingLoads().push_back({name, nullptr});
}

void SceneManager::FlushLoads() {
    Engine::Current().FlushLoads();
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(name);
}

// The result is non-null even for an unknown name, but that operation is not queued and comes back
// with isDone false.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!Exists(name)) {
        Log::Error("Scene not found: " + name);
        return op;
    }
    Engine::Current().pendingLoads().push_back({name, op});
    return op;
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().world().activeScene();
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    static Event<const Scene&> e;
    return e;
}

void Engine::PerformLoad(const std::string& name) {
    auto it = Registry().find(name);
    // Tested before UnloadScene: if the name was dropped from the registry while the request was
    // queued, the current scene stays loaded.
    if (it == Registry().end()) return;
    world_->UnloadScene();
    Scene& scene = world_->activeScene();
    scene.name = name;
    scene.buildIndex = it->second.buildIndex;
    scene.isLoaded = true;
    Log::Info("Loaded scene " + name + " (build index " + std::to_string(scene.buildIndex) + ")");
    {
        // The whole scene is built before anything in it wakes, as an authored scene would be.
        World::BuildScope scope(*world_);
        SceneManager::Builder builder = it->second.builder;  // the builder may re-register scenes
        if (builder) builder();
    }
    // Raised after the BuildScope block has closed, so handlers run once building is over.
    SceneManager::sceneLoaded().Raise(scene);
}
