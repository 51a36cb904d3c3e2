/*
 * Chooses the first scene after a short wait, which runs in a routine so that Start returns at
 * once.
 */
#include "core/scenes/InitScene.h"

#include "core/scenes/Loading.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/storage/SecurePrefs.h"

void InitScene::Awake() {
    Application::SetTargetFrameRate(kTargetFrameRate);
}

void InitScene::Start() {
    StartRoutine(Boot());
}

Routine InitScene::Boot() {
    co_await WaitForSeconds(kWaitTime);
    // The default of false sends a player without a stored flag to the cutscene.
    if (SecurePrefs::Default().GetBool("IntroFinish", false))
        Loading::LoadScene("Main");
    else
        SceneManager::LoadScene("Intro");
}
