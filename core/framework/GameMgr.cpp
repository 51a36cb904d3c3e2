/*
 * Sets up the persistent root object and fills its service references from components on that
 * object.
 */
#include "core/framework/GameMgr.h"

namespace {
template <class T>
T* FindOrAdd(GameObject& go) {
    // An authored component wins, keeping its scene settings.
    if (T* found = go.GetComponent<T>()) return found;
    return go.AddComponent<T>();
}
}  // namespace

void GameMgr::Awake() {
    gameObject()->name = "GameMgr";
    DontDestroyOnLoad(gameObject());
    vibrationMgr = FindOrAdd<VibrationMgr>(*gameObject());
    audioMgr = FindOrAdd<AudioMgr>(*gameObject());
    saveMgr = FindOrAdd<SaveMgr>(*gameObject());
}
