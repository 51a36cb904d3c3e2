/*
 * Forwards the click to Loading, which stays put if the scene is missing.
 */
#include "core/scenes/StartButton.h"

#include "core/scenes/Loading.h"

void StartButton::StartButtonClicked() {
    Loading::LoadScene("Main");
}
