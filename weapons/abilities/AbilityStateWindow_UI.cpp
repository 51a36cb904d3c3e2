/*
 * Builds the row of held abilities one slot at a time: SetAbility copies the template, SetIcon
 * fills the copy from the record, with TierFrame choosing its background, and a tween grows it to
 * full size.
 */
#include "weapons/abilities/AbilityStateWindow_UI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

// Returns a reference to one of its arguments, so the sprite pointers passed in must outlive its
// use.
const std::shared_ptr<Sprite>& TierFrame(int tier, const std::shared_ptr<Sprite>& level_1,
                                         const std::shared_ptr<Sprite>& level_2,
                                         const std::shared_ptr<Sprite>& level_3) {
    switch (tier) {
        case 1:
            return level_2;
        case 2:
            return level_3;
        default:
            return level_1;
    }
}

void AbilityStateSlot_UI::SetIcon(const AbilityInfo& info) {
    fileName = info.fileName;
    if (iconImage) {
        iconImage->sprite = Resources::LoadAsset<Sprite>(info.iconPath);
        iconImage->preserveAspect = true;
    }
    if (bg) bg->sprite = TierFrame(info.tier, level_1, level_2, level_3);
}

AbilityStateSlot_UI* AbilityStateWindow_UI::SetAbility(const AbilityInfo& info) {
    if (!slotPref.build) return nullptr;
    GameObject* copy = Instantiate(slotPref, transform());
    auto* slot = copy->GetComponent<AbilityStateSlot_UI>();
    if (slot) slot->SetIcon(info);
    // Zeroed before the tween so that the slot does not show at full size first; OutBack carries
    // it slightly past 1 before it settles.
    copy->transform()->SetLocalScale({0.f, 0.f, 0.f});
    DOScale(copy->transform(), Vector3{1.f, 1.f, 1.f}, kGrowTime)->SetEase(Ease::OutBack);
    return slot;
}
