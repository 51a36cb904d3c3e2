// VibrationCtrlButton: shows the vibration switch of the settings panel: the stored
// VibrationMgr::GetVibrationState() when created, flipped by each click (see SwitchButton.h).
#pragma once

#include "core/audio/SwitchButton.h"

class VibrationCtrlButton : public SwitchButton {
  public:
    std::shared_ptr<Sprite> vibrationOnSprite, vibrationOffSprite;

  protected:
    bool StoredState() const override;
    std::shared_ptr<Sprite> SpriteFor(bool on) const override {
        return on ? vibrationOnSprite : vibrationOffSprite;
    }
};
