// Scenes: builder functions registered by name and build index. One scene is loaded at a time; objects
// marked DontDestroyOnLoad live in a separate persistent scene and survive loads.
//
// LoadScene is always queued, never carried out under its caller: it takes effect at the end of the frame
// (after deferred destruction), or when FlushLoads() is called outside a frame (boot code, tests).
// LoadSceneAsync "loads" over a few frames: progress rises to 0.9 and holds there while allowSceneActivation
// is false; once allowed, the scene is swapped at the end of a frame, progress becomes 1 and isDone true.
// Every load writes one log line naming the scene and its build index, then raises sceneLoaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class GameObject;

class Scene {
  public:
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<GameObject*> GetRootGameObjects() const;
};

class AsyncOperation {
  public:
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

  private:
    friend class SceneManager;
    std::string sceneName;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    // Registers (or replaces) a scene; build indices need not be contiguous.
    static void Register(const std::string& name, int buildIndex, Builder builder);
    static bool Exists(const std::string& name);
    static int sceneCountInBuildSettings();
    // The name at a build index, or "" when none.
    static std::string NameOfBuildIndex(int buildIndex);

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Outside a frame: carries out the queued LoadScene requests now, in order (asynchronous loads keep
    // their pace). Inside a frame it does nothing: the frame's end does it.
    static void FlushLoads();
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();

    // Raised after every load with the new scene.
    static Event<const Scene&>& sceneLoaded();

    static void ClearRegistry();  // tests
};
