/*
 * Shows a consent window on a button's click, and at start switches its own object on or off
 * according to the region check.
 */
#include "lobby/services/PrivacyButton.h"

#include "clientlib/promo/CrossPromotion.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void PrivacyButton::Awake() {
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { showPrivacy(); });
}

void PrivacyButton::Start() {
    gameObject()->SetActive(Zorvan::CrossPromotion::IsEURegion());
}

void PrivacyButton::showPrivacy() {
    Zorvan::CrossPromotion::showPrivacyWindow(false);
}
