// IntroMissile: on an intro missile; the missile vanishes (its object is deactivated) when it touches a
// piece of the home planet (tag "AllyDestructible"); other contacts are ignored, so a missile that misses
// flies on to the end of its move and stays there. Main thread only.
#pragma once

#include "engine/core/Component.h"

class IntroMissile : public Component {
  public:
    static constexpr const char* kHomeTag = "AllyDestructible";

    void OnTriggerEnter2D(Collider2D* other) override;
};
