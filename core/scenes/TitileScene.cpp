/*
 * Sets the track before playing it, and does nothing without a GameMgr or AudioMgr.
 */
#include "core/scenes/TitileScene.h"

#include "core/framework/GameMgr.h"

void TitileScene::Awake() {
    GameMgr* root = GameMgr::Instance();
    if (!root || !root->audioMgr) return;
    root->audioMgr->SetBgm(titleBgmClip);
    root->audioMgr->PlayBgm();
}
