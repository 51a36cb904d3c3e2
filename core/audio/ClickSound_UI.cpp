/*
 * Loads one clip on creation and sends it to the root's effect channel per click; without a root
 * or audio manager, clicks are silent.
 */
#include "core/audio/ClickSound_UI.h"

#include "core/framework/GameMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

void ClickSound_UI::Awake() {
    clickClip = Resources::LoadAsset<AudioClip>("Audio/Click");
}

void ClickSound_UI::OnPointerClick(UI::PointerEventData&) {
    GameMgr* root = GameMgr::Instance();
    if (root && root->audioMgr) root->audioMgr->PlayEffectSound(clickClip, 1.f);
}
