/*
 * Shows the on or off instructions and closes once the tracking state matches the wanted one.
 * Opening sets index, tests the last known state and, without a match, starts a routine that keeps
 * asking the platform; each answer updates the state shared in UUIDLoader and tests again. A match
 * records the choice and lets the popup hide, while going back records nothing.
 */
#include "clientlib/consent/TurnOnOffWindow.h"

#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/http/Logger.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/UUIDLoader.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace Zorvan::View {

void TurnOnOffWindow::Open(bool isOn) {
    gameObject()->SetActive(true);
    showWindow(isOn);
}

void TurnOnOffWindow::showTurnOnWindow() {
    Open(true);
}

void TurnOnOffWindow::showTurnOffWindow() {
    if (privatyPopup && privatyPopup->waitPopupGO) privatyPopup->waitPopupGO->SetActive(false);
    Open(false);
}

void TurnOnOffWindow::showWindow(bool isOn) {
    // Selects the texts and also remembers which choice is pending; hideWindow and
    // backToPreviousWindow read it later.
    index = isOn ? 0 : 1;
    if (title) title->text = titleTexts[index];
    if (description) description->text = descriptionTexts[index];
    if (instruction) instruction->text = instructionTexts[index];
    if (loading) loading->SetActive(true);
    // When the state already matches, the window has closed itself here and polling must not
    // start.
    if (hideOnMatch()) return;
    StopRoutine("Poll");
    StartRoutine("Poll", [this] { return Poll(); });
}

Routine TurnOnOffWindow::Poll() {
    for (;;) {
        checkAdvertisingId();
        co_await WaitForSecondsRealtime(kPoll);
    }
}

bool TurnOnOffWindow::hideOnMatch() {
    if (UUIDLoader::isTrackingEnabled && index == 0) {
        Logger::debug("is on, good to go");
        hideWindow(true);
        return true;
    }
    if (!UUIDLoader::isTrackingEnabled && index == 1) {
        Logger::debug("is off, good to go");
        hideWindow(true);
        return true;
    }
    return false;
}

void TurnOnOffWindow::checkAdvertisingId() {
    Platform::Android().RequestAdvertisingId(
        [this](const AdvertisingIdInfo& info) {
            // An answer to an earlier poll can arrive after the window closed; without this check
            // it could record the choice a second time.
            if (!gameObject()->activeInHierarchy()) return;
            UUIDLoader::advertisingId = info.id;
            UUIDLoader::isTrackingEnabled = info.trackingEnabled;
            Logger::debug(std::string("android uuid enabled? ") + (info.trackingEnabled ? "True" : "False"));
            hideOnMatch();
        },
        this);
}

void TurnOnOffWindow::hideWindow(bool hasFinished) {
    StopRoutine("Poll");
    if (loading) loading->SetActive(false);
    gameObject()->SetActive(false);
    // Going back passes false, so the window closes with no choice stored and the popup stays
    // open.
    if (!hasFinished || !privatyPopup) return;
    // Turning tracking on completes an agreement; turning it off completes a refusal.
    const bool agreed = index == 0;
    PrivacyPopup::recordConsent(agreed);
    if (!agreed) CrossPromotion::hasAgreed = false;
    privatyPopup->invokeHide();
}

void TurnOnOffWindow::backToPreviousWindow() {
    hideWindow(false);
    if (!privatyPopup) return;
    // Index survives hideWindow, so it still tells which step to return to: the refusal window for
    // 1, the popup's frame for 0.
    if (index == 1) {
        if (privatyPopup->waitPopupGO) privatyPopup->waitPopupGO->SetActive(true);
    } else {
        privatyPopup->showFrameWindow();
    }
}

}  // namespace Zorvan::View
