// LightRotate_UI: the light that spins behind a lobby element: every frame it turns about z by
// lightRotateSpeed × the unscaled frame time, so it keeps turning while the game is paused.
// Units: degrees per second (counter-clockwise for positive values). Main thread only.
#pragma once

#include "engine/core/Component.h"

class LightRotate_UI : public Component {
  public:
    float lightRotateSpeed = 30.f;

    void Update() override;
};
