// MainScene: the music script of "Main". When created it gives the persistent GameMgr's AudioMgr
// mainBgmClip as the music and plays it (silent while the music switch is off). Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class AudioClip;

class MainScene : public Component {
  public:
    std::shared_ptr<AudioClip> mainBgmClip;

    void Awake() override;
};
