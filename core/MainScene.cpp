/*
 * Sets the main music and starts it, unless the audio manager is missing.
 */
#include "core/MainScene.h"

#include "core/GameMgr.h"

void MainScene::Awake() {
    GameMgr* root = GameMgr::Instance();
    if (!root || !root->audioMgr) return;
    root->audioMgr->SetBgm(mainBgmClip);
    root->audioMgr->PlayBgm();
}
