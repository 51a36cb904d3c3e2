// VibrationMgr: the vibration switch of the persistent root (GameMgr::vibrationMgr). The switch is stored
// under "Vibration" (default on) without an explicit save, like the phone build; Vibrate() makes one device
// vibration (Platform::Device()) while it is on. Main thread only.
#pragma once

#include "engine/core/Component.h"

class VibrationMgr : public Component {
  public:
    bool GetVibrationState() const;
    void SetVibrationState(bool state);
    void Vibrate();
};
