// SoundCtrlButton: shows one sound switch (Bgm or Effect) of the settings panel: the stored
// AudioMgr::GetSoundState(sound) when created, flipped by each click (see SwitchButton.h).
#pragma once

#include "core/audio/AudioMgr.h"
#include "core/audio/SwitchButton.h"

class SoundCtrlButton : public SwitchButton {
  public:
    Sound sound = Sound::Bgm;
    std::shared_ptr<Sprite> soundOnSprite, muteSprite;

  protected:
    bool StoredState() const override;
    std::shared_ptr<Sprite> SpriteFor(bool on) const override { return on ? soundOnSprite : muteSprite; }
};
