/*
 * Deactivates the panel's object on the start-button event, provided the button hub exists when
 * the panel awakes.
 */
#include "lobby/hangar/EquipmentMountingPanel_UI.h"

#include "core/stage/ButtonClick_UI.h"

void EquipmentMountingPanel_UI::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] { ClosePanel(); });
}

void EquipmentMountingPanel_UI::ClosePanel() {
    gameObject()->SetActive(false);
}
