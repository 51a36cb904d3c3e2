/*
 * Ties each scene name and build index to the function that builds the scene.
 */
#include "content/scenes/Scenes.h"

#include "engine/core/Scene.h"

namespace Scenes {

void Register() {
    SceneManager::Register(kBoot, 0, BuildBoot);
    SceneManager::Register(kIntro, 1, BuildIntro);
    SceneManager::Register(kLoading, 2, BuildLoading);
    SceneManager::Register(kTitle, 3, BuildTitle);
    SceneManager::Register(kMain, 4, BuildMain);
    SceneManager::Register(kDemo, 5, BuildDemo);
}

// Registered like the others, but leaves its scene empty.
void BuildDemo() {}

}  // namespace Scenes
