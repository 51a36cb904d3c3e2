#include "weapons/abilities/Shield.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"

void Shield::Create() {
    StopAllRoutines();
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play("Shield", 1.f);
}

void Shield::Destroy() {
    StartRoutine(Disappear());
}

Routine Shield::Disappear() {
    co_await WaitForSecondsRealtime(kDisappear);
    gameObject()->SetActive(false);
}
