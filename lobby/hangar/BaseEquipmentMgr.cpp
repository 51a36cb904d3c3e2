#include "lobby/hangar/BaseEquipmentMgr.h"

#include "core/stage/ButtonClick_UI.h"

void BaseEquipmentMgr::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] { CollectBases(); });
}

void BaseEquipmentMgr::CollectBases() {
    bases.clear();
    for (const Ref<BaseEquipment>& mount : baseEquipments) {
        if (!mount || !mount->isSet || !mount->pref) continue;
        if (Base* base = mount->pref->GetComponentInChildren<Base>(true)) bases.push_back(base);
    }
}
