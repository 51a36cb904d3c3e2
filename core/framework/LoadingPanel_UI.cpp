#include "core/framework/LoadingPanel_UI.h"

#include "engine/core/GameObject.h"

void LoadingPanel_UI::OnEnable() {
    StartRoutine(Hide());
}

void LoadingPanel_UI::OnDisable() {
    StopAllRoutines();  // also when only the component is disabled
}

Routine LoadingPanel_UI::Hide() {
    co_await WaitForSeconds(waitTime);
    gameObject()->SetActive(false);
}
