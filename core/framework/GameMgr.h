// GameMgr: the persistent root object, reached through AutoCreateSingleton<GameMgr>. The first scene
// authors it with its service components; when it is created it renames its object "GameMgr", keeps it
// across scene loads and picks up the components on that same object.
//
// A GameMgr made on demand (no authored root) gets the components it lacks added, so that callers never
// meet a missing service.
//
// Main thread only.
#pragma once

#include "core/audio/AudioMgr.h"
#include "core/audio/VibrationMgr.h"
#include "core/framework/SaveMgr.h"
#include "core/framework/Singleton.h"

class GameMgr : public AutoCreateSingleton<GameMgr> {
  public:
    Ref<AudioMgr> audioMgr;
    Ref<SaveMgr> saveMgr;
    Ref<VibrationMgr> vibrationMgr;

    void Awake() override;
};
