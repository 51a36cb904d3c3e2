/*
 * Hides the credits panel on pointer down, without waiting for release.
 */
#include "lobby/services/Credit_UI.h"

#include "engine/core/GameObject.h"

void Credit_UI::OnPointerDown(UI::PointerEventData&) {
    gameObject()->SetActive(false);
}
