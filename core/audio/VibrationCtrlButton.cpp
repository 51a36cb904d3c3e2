/*
 * Reads the saved vibration switch, taking it as on when the root or its vibration manager is
 * absent.
 */
#include "core/audio/VibrationCtrlButton.h"

#include "core/framework/GameMgr.h"

bool VibrationCtrlButton::StoredState() const {
    GameMgr* root = GameMgr::Instance();
    return root && root->vibrationMgr ? root->vibrationMgr->GetVibrationState() : true;
}
