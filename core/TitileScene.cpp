/*
 * Sets the title music and starts it, unless the audio manager is missing.
 */
#include "core/TitileScene.h"

#include "core/GameMgr.h"

void TitileScene::Awake() {
    GameMgr* root = GameMgr::Instance();
    if (!root || !root->audioMgr) return;
    root->audioMgr->SetBgm(titleBgmClip);
    root->audioMgr->PlayBgm();
}
