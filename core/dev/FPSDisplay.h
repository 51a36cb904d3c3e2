// FPSDisplay: the developer frame-rate read-out, built only with the developer switch (DevSwitch.h). One
// instance lives across scene loads: the first one keeps its object alive, a later one removes its own.
// Every frame deltaTime moves a tenth of the way to the unscaled frame time (an exponential average); the
// label is drawn at the top-left corner, as wide as the screen and LabelHeight(screen height) pixels high,
// with that as its font size, white, reading Text(deltaTime) ("16.7 ms (60 fps)"). Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

class FPSDisplay : public Component {
  public:
    static constexpr float kSmoothing = 0.1f;

    float deltaTime = 0.f;  // seconds

    static float Smooth(float average, float frameTime);
    static int LabelHeight(int screenHeight);
    // A zero average (nothing measured yet) reads as 0 fps rather than an infinite rate.
    static std::string Text(float average);

    void Awake() override;
    void Update() override;

  private:
    bool duplicate_ = false;
};
