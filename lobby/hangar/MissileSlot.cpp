/*
 * Binds a hangar card to its item and turns clicks into mount requests. UpdateSlot fills the card
 * and picks its colours; the mode events may later swap those colours. A click ends a running
 * try-out, then asks the equipment hub to mount or remove the card's levelled copy. The click
 * itself does not mark the card: isSet and the equipped look change only in ConfirmEquip and
 * ConfirmRemove, which do nothing while the item is not owned.
 */
#include "lobby/hangar/MissileSlot.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/turn/Focus.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/hangar/StatWindow_UI.h"

namespace {
void Show(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Runs before the hub is asked for anything, because EndPreview clears the planet and mounts the
// remembered loadout again; a change made earlier would be wiped by that.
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

void MissileSlot::Awake() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] { SetInfinityColor(); });
        Listen(mode->DefaultModeAct, [this] { SetDefaultColor(); });
    }
}

void MissileSlot::UpdateSlot(const std::shared_ptr<ShooterInfo>& shooterInfo, bool) {
    if (!shooterInfo) return;
    // The first style of the item's tier wins. isTier then shields its colours from the mode
    // switches; with no match the colours stay as they were and follow the mode.
    for (const TierPanel& style : tierPanelList) {
        if (style.tier != shooterInfo->tier) continue;
        isTier = true;
        if (panelImage && style.sprite) panelImage->sprite = style.sprite;
        defaultColor = style.defaultColor;
        pressColor = style.pressColor;
        break;
    }
    missileInfo = shooterInfo;
    // The hub is given this copy, not the catalogue record, both to mount and to remove.
    upgradeMissileInfo = ShooterInfo::Copy(*shooterInfo);
    if (missileImage && !shooterInfo->imagePath.empty()) {
        missileImage->sprite = Resources::LoadAsset<Sprite>(shooterInfo->imagePath);
        missileImage->preserveAspect = true;
    }
    if (missileName) missileName->text = shooterInfo->name;
    PaintPanel();
    if (upgradeButton) upgradeButton->Init(shooterInfo);
}

void MissileSlot::PaintPanel() {
    // Paints from the current isSet, so a mode switch recolours an equipped card with the new
    // pressed colour and leaves it looking equipped.
    if (panelImage) panelImage->color = isSet ? pressColor : defaultColor;
}

void MissileSlot::SetInfinityColor() {
    if (!isTier) {
        defaultColor = defaultColor_infinity;
        pressColor = pressColor_infinity;
    }
    PaintPanel();
}

void MissileSlot::SetDefaultColor() {
    if (!isTier) {
        defaultColor = defaultColor_default;
        pressColor = pressColor_default;
    }
    PaintPanel();
}

void MissileSlotClick::OnEnable() {
    // Playback normally hides the effect when it ends; this also puts away one left showing when
    // the card was hidden halfway through.
    if (effect) effect->gameObject()->SetActive(false);
}

void MissileSlotClick::OnClick() {
    if (!interactible || !missileSlot) return;
    ShooterAudioMgr::Instance()->Play("EquipUnEquip", 1.f);
    bool skin = missileSlot->missileInfo && missileSlot->missileInfo->category == "Skin";
    // An equipped shooter goes to OnRelease and an unequipped one to OnPress; a skin goes to
    // OnPress even when isSet is true.
    if (!skin && missileSlot->isSet)
        OnRelease();
    else
        OnPress();
}

void MissileSlotClick::OnPress() {
    EndTryOut();
    if (!missileSlot) return;
    // Only what the player owns is ever mounted from the hangar.
    if (!interactible) {
        Log::Info("MissileSlotClick: " +
                  (missileSlot->missileInfo ? missileSlot->missileInfo->fileName : std::string("an item")) +
                  " is not owned; nothing is mounted");
        return;
    }
    if (EquipmentMgr* hub = EquipmentMgr::Instance())
        hub->Equip(missileSlot->upgradeMissileInfo, SelectedLoadout());
}

void MissileSlotClick::OnRelease() {
    EndTryOut();
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && missileSlot) hub->Remove(missileSlot->upgradeMissileInfo, SelectedLoadout());
}

void MissileSlotClick::ConfirmEquip(int) {
    // SetAvailable has to come before this call: on a card still marked as not owned the
    // confirmation is dropped, and isSet stays false.
    if (!interactible) return;
    if (missileSlot && missileSlot->statWindow) missileSlot->statWindow->SetClickColor();
    Show(equipedLine, true);
    Show(edge, true);
    if (effect && gameObject()->activeInHierarchy()) {
        effect->gameObject()->SetActive(true);
        // The callback holds its own reference to the effect's object and checks it, since the
        // object may be gone by the time the animation ends.
        Ref<GameObject> shown = effect->gameObject();
        effect->Play(0, [shown] {
            if (shown) shown->SetActive(false);
        });
    }
    if (missileSlot) {
        missileSlot->isSet = true;
        if (bgImage) bgImage->color = missileSlot->pressColor;
    }
}

void MissileSlotClick::ConfirmRemove(const std::shared_ptr<ShooterInfo>&) {
    // The same ownership gate as in ConfirmEquip, so a card that is not owned keeps the look and
    // isSet it had.
    if (!interactible) return;
    if (missileSlot && missileSlot->statWindow) missileSlot->statWindow->SetReleaseColor();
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

// isUsed is separate from interactible: this pair changes neither ownership nor the equipped mark,
// and has an overlay of its own.
void MissileSlotClick::SetAvailable_Infinity() {
    if (missileSlot) Show(missileSlot->isUsedPanel, false);
    isUsed = false;
}

void MissileSlotClick::SetDisable_Infinity() {
    if (missileSlot) Show(missileSlot->isUsedPanel, true);
    isUsed = true;
}
