/*
 * Runs the marker's whole life in one routine begun at Start, from siren to self-removal.
 */
#include "world/endless/Warning_Infinity.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"

void Warning_Infinity::Start() {
    StartRoutine(Sound());
}

Routine Warning_Infinity::Sound() {
    co_await NextFrame();
    ShooterAudioMgr* audio = ShooterAudioMgr::Instance();
    if (audio) audio->PlayLoop(kSound, 0.f, true, kVolume);
    co_await WaitForSeconds(kLife);
    // Looked up again because the manager may have gone during the wait.
    if ((audio = ShooterAudioMgr::Instance())) audio->StopLoop(kSound);
    ::Destroy(gameObject());
}
