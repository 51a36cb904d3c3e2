/*
 * Switches scenes straight from Start, without the existence check that Loading::LoadScene makes
 * first.
 */
#include "core/scenes/GoToDemeScene.h"

#include "engine/core/Scene.h"

void GoToDemeScene::Start() {
    SceneManager::LoadScene("DemoScene");
}
