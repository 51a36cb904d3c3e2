/*
 * Closes a panel on a backdrop click, comparing object names to tell backdrop from children.
 */
#include "core/framework/ActiveFalse_UI.h"

#include "engine/core/GameObject.h"

void ActiveFalse_UI::OnPointerClick(UI::PointerEventData& e) {
    GameObject* pressed = e.pointerPressRaycast;
    if (pressed && pressed->name == gameObject()->name && target) target->SetActive(false);
}
