// TitileScene: the music script of "Title". When created it gives the persistent GameMgr's AudioMgr
// titleBgmClip as the music and plays it (silent while the music switch is off). Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class AudioClip;

class TitileScene : public Component {
  public:
    std::shared_ptr<AudioClip> titleBgmClip;

    void Awake() override;
};
