// Interstitial: the pacing of the game's interstitial ads, on the object named "Interstitial". The back end
// sets the interval; -1 never shows, 0 shows every time, otherwise one per `interval` seconds of real time.
#pragma once

#include "engine/core/Component.h"

namespace Zorvan {

class Interstitial : public Component {
  public:
    static constexpr int NOT_SHOW = -1;
    static constexpr int EVERYTIME = 0;
    static constexpr const char* PREF_LAST_INTERVAL_FROM_SERVER = "zorvanLastInterval";

    int interval = 111;
    float lastShowTimeSec = 0.f;

    int Interval() const { return interval; }
    // Refuses values below -1; a valid value is kept for later runs too.
    void setInterval(int value);
    bool isShowable() const;
    void stampLastShowTime();

    void Awake() override;
};

}  // namespace Zorvan
