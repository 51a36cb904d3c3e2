/*
 * Follows the loaded scene by build index, read once on waking and then updated by each load
 * event.
 */
#include "clientlib/promo/SceneChecker.h"

#include "engine/core/Scene.h"

namespace Zorvan {

void SceneChecker::Awake() {
    currentLevel = SceneManager::GetActiveScene().buildIndex;
    Listen(SceneManager::sceneLoaded(), [this](const Scene& scene) { currentLevel = scene.buildIndex; });
}

}  // namespace Zorvan
