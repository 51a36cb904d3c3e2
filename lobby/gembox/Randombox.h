// Randombox: a gem box in the play field. Until it is collected it drifts left at 0.5 units a second and
// bobs (each frame it moves in its own space by (-0.5 dt, sin(time) dt), scaled time), and it goes by itself
// after `lifetime` seconds of drifting, long after it has left the widest framing.
//
// A trigger contact with a player missile (tag "Missile", a Missile that is not an enemy's) collects it,
// once: it flies to the HUD counter (RandomboxButton_UI::Instance, the counter's screen point seen through
// the main camera) at 70 units a second (ease out cubic), then the counter counts one more box and the box
// is destroyed. Without a counter it is destroyed at once (logged). Enemy missiles and other tags pass
// through. Main thread only.
#pragma once

#include "engine/core/Component.h"

class Randombox : public Component {
  public:
    static constexpr float kDriftSpeed = 0.5f;
    static constexpr float kFlySpeed = 70.f;

    float time = 0.f;
    bool isDestroy = false;
    float lifetime = 40.f;

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Collect();
};
