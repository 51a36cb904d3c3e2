/*
 * Hands the start button's click to the loader, which loads "Main".
 */
#include "core/StartButton.h"

#include "core/Loading.h"

void StartButton::StartButtonClicked() {
    Loading::LoadScene("Main");
}
