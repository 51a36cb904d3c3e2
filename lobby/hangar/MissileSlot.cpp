#include "lobby/hangar/MissileSlot.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/turn/Focus.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/PreviewMgr.h"

namespace {
void Show(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void MissileSlotClick::OnPress() {
    Focus* focus = Focus::Instance();
    if (focus && focus->currentFocusState == FocusState::Preview)
        if (PreviewMgr* preview = PreviewMgr::Instance()) preview->EndPreview();
}

void MissileSlotClick::ConfirmEquip(int) {
    if (!interactible) return;
    Show(equipedLine, true);
    Show(edge, true);
    if (effect && gameObject()->activeInHierarchy()) effect->Play(0);
    if (missileSlot) {
        missileSlot->isSet = true;
        if (bgImage) bgImage->color = missileSlot->pressColor;
    }
}

void MissileSlotClick::ConfirmRemove(const std::shared_ptr<ShooterInfo>&) {
    if (!interactible) return;
    Show(equipedLine, false);
    Show(edge, false);
    if (missileSlot) {
        missileSlot->isSet = false;
        if (bgImage) bgImage->color = missileSlot->defaultColor;
    }
}

void MissileSlotClick::SetAvailable() {
    if (missileSlot) Show(missileSlot->disablePanel, false);
    interactible = true;
}

void MissileSlotClick::SetDisable() {
    if (missileSlot) Show(missileSlot->disablePanel, true);
    interactible = false;
}

int UpgradeButton::GetUpgradeNum() const {
    return SecurePrefs::Default().GetInt(key, 0);
}

void UpgradeButton::IncreaseUpgrade(int num) {
    if (missileSlot && missileSlot->missileSlotClick) missileSlot->missileSlotClick->SetAvailable();
    upgradeNum += num;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt(key, upgradeNum);
    prefs.Save();
    SetLevelText(upgradeNum);
}

void UpgradeButton::SetLevelText(int num) {
    if (lvText) lvText->text = "Lv. " + std::to_string(num);
}
