/*
 * Applies lobby passives: one sets the stage's doubleCoin flag and disables its button, the other
 * shows an effect object for one second.
 */
#include "lobby/PassiveEquipment.h"

#include "core/StageMgr.h"
#include "lobby/PassiveContentsButton_UI.h"

void PassiveEquipment::DoubleCoin() {
    if (doubleCoinButton) doubleCoinButton->SetDisalbe();
    if (StageMgr* stage = StageMgr::Instance()) stage->doubleCoin = true;
}

void PassiveEquipment::StartDecreaseCoolTimeAnim() {
    StartRoutine(DecreaseCoolTimeAnim());
}

Routine PassiveEquipment::DecreaseCoolTimeAnim() {
    if (decreaseCoolTimeAnim) decreaseCoolTimeAnim->SetActive(true);
    // Real time, so a changed time scale does not stretch the effect; the object is checked again
    // after the wait.
    co_await WaitForSecondsRealtime(1.f);
    if (decreaseCoolTimeAnim) decreaseCoolTimeAnim->SetActive(false);
}
