#include "weapons/abilities/AbilityStateWindow_UI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

void AbilityStateSlot_UI::SetIcon(const AbilityInfo& info) {
    fileName = info.fileName;
    if (iconImage) {
        iconImage->sprite = Resources::LoadAsset<Sprite>(info.iconPath);
        iconImage->preserveAspect = true;
    }
    if (!bg) return;
    switch (info.tier) {
        case 1:
            bg->sprite = level_2;
            break;
        case 2:
            bg->sprite = level_3;
            break;
        default:
            bg->sprite = level_1;
            break;
    }
}

AbilityStateSlot_UI* AbilityStateWindow_UI::SetAbility(const AbilityInfo& info) {
    if (!slotPref.build) return nullptr;
    GameObject* copy = Instantiate(slotPref, transform());
    auto* slot = copy->GetComponent<AbilityStateSlot_UI>();
    if (slot) slot->SetIcon(info);
    copy->transform()->SetLocalScale({0.f, 0.f, 0.f});
    DOScale(copy->transform(), Vector3{1.f, 1.f, 1.f}, kGrowTime)->SetEase(Ease::OutBack);
    return slot;
}
