/*
 * Switches the lobby between stage play and endless play and tells the rest of the scene about it.
 * A click passes through InfinityModeButtonClick to SetInfinityMode, which stores the flag first
 * and then updates the background, loadouts, listeners, hangar and selector. The second class
 * decides whether the lobby button is visible and keeps its clicked mark in the sealed settings.
 */
#include "core/endless/InfinityModeMgr.h"

#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "core/turn/Focus.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/Tween.h"
#include "lobby/hangar/CategoryButtonGroup2.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/planet/PlayContext.h"

bool InfinityModeMgr::IsInfinityMode() {
    InfinityModeMgr* mgr = Instance();
    return mgr && mgr->isInfinityMode;
}

// Only this entry point checks for the preview; a direct call to SetInfinityMode is not refused.
void InfinityModeMgr::InfinityModeButtonClick() {
    if (PlayContext::IsPreview()) return;
    SetInfinityMode(!isInfinityMode);
}

void InfinityModeMgr::SetInfinityMode(bool infinityMode) {
    // Set before anything else, so that code called further down that asks IsInfinityMode()
    // already gets the new mode.
    isInfinityMode = infinityMode;
    WorldMgr* worlds = WorldMgr::Instance();
    if (Camera* camera = Camera::main()) {
        Color target = Color::black();
        // Black also serves when the scene has no WorldMgr; without a StageMgr the colour is that
        // of the world of stage 0.
        if (!infinityMode && worlds) {
            StageMgr* stage = StageMgr::Instance();
            target = worlds->GetCurrentWorld(stage ? stage->CurrentStageNum() : 0).worldColor;
        }
        Tween::To<Color>(
            camera, [camera] { return camera->backgroundColor; },
            [camera](Color c) { camera->backgroundColor = c; }, target,
            worlds ? worlds->backgroundColorChangeTime : 0.5f);
    }
    // Runs before the event is raised, so listeners find the loadouts already reset.
    RemoveEquipments(infinityMode);
    Event<>& act = infinityMode ? InfinityModeAct : DefaultModeAct;
    if (act.Count() > 0) act.Raise();
    if (buttonGroup) buttonGroup->ButtonClick(button.get());
    if (Focus* focus = Focus::Instance()) focus->MissileFocusAct();
    if (select_Infinity) {
        if (infinityMode)
            select_Infinity->Appear();
        else
            select_Infinity->Disappear();
    }
}

// The argument is the new mode's flag: true on the way to endless, false on the way back to
// stages. Unassigned mounts are skipped.
void InfinityModeMgr::RemoveEquipments(bool defaultEquipemnt) {
    for (ShooterEquipmentMgr* mgr :
         {shooterMgr_1.get(), shooterMgr_2.get(), shooterMgr_3.get(), shooterMgr_4.get()})
        if (mgr) mgr->RemoveAll(defaultEquipemnt);
}

// --- InfinityModeButton ------------------------------------------------------------------------------------

void InfinityModeButton::Start() {
    // World numbers count from 0, so a result above 0 means the second world or later. If either
    // manager is missing, the button hides.
    StageMgr* stage = StageMgr::Instance();
    WorldMgr* worlds = WorldMgr::Instance();
    bool shown = stage && worlds && worlds->GetCurrentWorldNum(stage->nextStageNum) > 0;
    gameObject()->SetActive(shown);
    if (shown && exclamationMark) exclamationMark->SetActive(!IsClicked());
}

bool InfinityModeButton::IsClicked() {
    return SecurePrefs::Default().GetBool(kClickedKey, false);
}

void InfinityModeButton::OnPointerClick() {
    // Left to the next save, as on a phone.
    SecurePrefs::Default().SetBool(kClickedKey, true);
    if (exclamationMark) exclamationMark->SetActive(false);
}
