#include "lobby/hangar/MissileSlot.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/turn/Focus.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/PreviewMgr.h"

namespace {
void Show(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void EndTryOut() {
    Focus* focus = Focus::Instance();
    if (focus && focus->currentFocusState == FocusState::Preview)
        if (PreviewMgr* preview = PreviewMgr::Instance()) preview->EndPreview();
}

// The endless loadout being edited; 0 without a selector.
int SelectedLoadout() {
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    return mode && mode->select_Infinity ? mode->select_Infinity->GetSelectedNum() : 0;
}
}  // namespace

void MissileSlot::UpdateSlot(const std::shared_ptr<ShooterInfo>& shooterInfo, bool) {
    if (!shooterInfo) return;
    missileInfo = shooterInfo;
    upgradeMissileInfo = ShooterInfo::Copy(*shooterInfo);
    if (missileName) missileName->text = shooterInfo->name;
    if (upgradeButton) upgradeButton->Init(shooterInfo);
}

void MissileSlotClick::OnPress() {
    EndTryOut();
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && missileSlot) hub->Equip(missileSlot->upgradeMissileInfo, SelectedLoadout());
}

void MissileSlotClick::OnRelease() {
    EndTryOut();
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && missileSlot) hub->Remove(missileSlot->upgradeMissileInfo, SelectedLoadout());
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

void MissileSlotClick::SetAvailable_Infinity() {
    if (missileSlot) Show(missileSlot->isUsedPanel, false);
    isUsed = false;
}

void MissileSlotClick::SetDisable_Infinity() {
    if (missileSlot) Show(missileSlot->isUsedPanel, true);
    isUsed = true;
}

void UpgradeButton::Init(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    key = info->fileName;
    MissileSlotClick* toggle = missileSlot ? missileSlot->missileSlotClick.get() : nullptr;
    bool owned = SecurePrefs::Default().HasKey(key);
    upgradeNum = owned ? GetUpgradeNum() : 0;
    if (toggle) {
        if (owned)
            toggle->SetAvailable();
        else
            toggle->SetDisable();
    }
    SetLevelText(upgradeNum);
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
