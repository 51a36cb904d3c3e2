#include "lobby/passives/PassiveEquipment.h"

#include "core/stage/StageMgr.h"
#include "lobby/passives/PassiveContentsButton_UI.h"

void PassiveEquipment::DoubleCoin() {
    if (doubleCoinButton) doubleCoinButton->SetDisalbe();
    if (StageMgr* stage = StageMgr::Instance()) stage->doubleCoin = true;
}

void PassiveEquipment::StartDecreaseCoolTimeAnim() {
    StartRoutine(DecreaseCoolTimeAnim());
}

Routine PassiveEquipment::DecreaseCoolTimeAnim() {
    if (decreaseCoolTimeAnim) decreaseCoolTimeAnim->SetActive(true);
    co_await WaitForSecondsRealtime(1.f);
    if (decreaseCoolTimeAnim) decreaseCoolTimeAnim->SetActive(false);
}
