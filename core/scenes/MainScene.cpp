/*
 * Sets the track before playing it, and does nothing without a GameMgr or AudioMgr.
 */
#include "core/scenes/MainScene.h"

#include "core/framework/GameMgr.h"

void MainScene::Awake() {
    GameMgr* root = GameMgr::Instance();
    if (!root || !root->audioMgr) return;
    root->audioMgr->SetBgm(mainBgmClip);
    root->audioMgr->PlayBgm();
}
