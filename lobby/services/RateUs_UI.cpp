/*
 * Answers a rating prompt, where yes opens the address copied in Awake and either answer hides the
 * panel.
 */
#include "lobby/services/RateUs_UI.h"

#include "lobby/services/WebLink.h"

void RateUs_UI::Awake() {
    url = androidUrl;
}

void RateUs_UI::YesButtonClicked() {
    WebLink::Open(url);
    // Open's result is not looked at, so a refused address still closes the prompt.
    if (rateUsPanel) rateUsPanel->SetActive(false);
}

void RateUs_UI::NoButtonClicked() {
    if (rateUsPanel) rateUsPanel->SetActive(false);
}
