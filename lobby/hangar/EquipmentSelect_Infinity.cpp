#include "lobby/hangar/EquipmentSelect_Infinity.h"

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Transform.h"

void EquipmentSelect_Infinity::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) {
        Listen(buttons->OnStartButtonClickEvent, [this] { gameObject()->SetActive(false); });
        Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { gameObject()->SetActive(false); });
    }
}

void EquipmentSelect_Infinity::Appear() {
    gameObject()->SetActive(InfinityModeMgr::IsInfinityMode());
}

void EquipmentSelect_Infinity::Disappear() {
    gameObject()->SetActive(false);
    if (myPlanet) myPlanet->SetRotation(0.f);
}

int EquipmentSelect_Infinity::GetSelectedNum() const {
    return InfinityModeMgr::IsInfinityMode() ? currentSelectNum : 0;
}
