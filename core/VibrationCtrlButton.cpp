/*
 * Reads the vibration state from its manager, or true without one.
 */
#include "core/VibrationCtrlButton.h"

#include "core/GameMgr.h"

bool VibrationCtrlButton::StoredState() const {
    GameMgr* root = GameMgr::Instance();
    return root && root->vibrationMgr ? root->vibrationMgr->GetVibrationState() : true;
}
