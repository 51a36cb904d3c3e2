#include "lobby/services/RateUs_UI.h"

#include "platform/Platform.h"

void RateUs_UI::Awake() {
    url = androidUrl;
}

void RateUs_UI::YesButtonClicked() {
    Platform::Device().OpenURL(url);
    if (rateUsPanel) rateUsPanel->SetActive(false);
}

void RateUs_UI::NoButtonClicked() {
    if (rateUsPanel) rateUsPanel->SetActive(false);
}
