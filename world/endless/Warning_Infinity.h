// Warning_Infinity: the marker the endless spawner shows where a squad or a boss is about to come. One
// frame after it is created it starts the looping "Warning" siren (scaled time, volume 0.6), and 2.5 s
// later it stops the loop and removes itself. Markers whose lives overlap share the one loop of the key.
#pragma once

#include "engine/core/Component.h"

class Warning_Infinity : public Component {
  public:
    static constexpr float kLife = 2.5f;
    static constexpr float kVolume = 0.6f;
    static constexpr const char* kSound = "Warning";

    void Start() override;

  private:
    Routine Sound();
};
