// Deleter: a developer tool that wipes the settings store (every key, the game's too) and/or the image
// cache when its object is created. It acts only while the developer switch is on (Config::DEVELOPER).
#pragma once

#include "engine/core/Component.h"

namespace Zorvan {

class Deleter : public Component {
  public:
    bool playerPref = false;
    bool imageCache = false;

    void Awake() override;
    // What Awake does; refused (logged) without the developer switch.
    bool Wipe();
};

}  // namespace Zorvan
