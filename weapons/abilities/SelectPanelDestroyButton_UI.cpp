/*
 * Closes the ability panel on a tap, with the Image's raycastTarget flag as the lock; without an
 * Image there is nothing to switch and the state reads as off.
 */
#include "weapons/abilities/SelectPanelDestroyButton_UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void SelectPanelDestroyButton_UI::SetRaycastTarget(bool on) {
    if (auto* image = GetComponent<UI::Image>()) image->raycastTarget = on;
}

bool SelectPanelDestroyButton_UI::IsRaycastTarget() const {
    auto* image = GetComponent<UI::Image>();
    return image && image->raycastTarget;
}

void SelectPanelDestroyButton_UI::OnPointerClick(UI::PointerEventData&) {
    if (selectPanel) selectPanel->SetActive(false);
}
