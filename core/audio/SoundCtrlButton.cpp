/*
 * Reads the saved on/off state of one sound, taking it as on when the root or its audio manager is
 * absent.
 */
#include "core/audio/SoundCtrlButton.h"

#include "core/framework/GameMgr.h"

bool SoundCtrlButton::StoredState() const {
    GameMgr* root = GameMgr::Instance();
    return root && root->audioMgr ? root->audioMgr->GetSoundState(sound) : true;
}
