// KnockBack_Infinity: the endless knock-back wave a caught knock-back item releases. On activation it plays
// "KnockBack", starts at `originScale` (z 0) and grows to `maxSize` over 0.5 s (out-cubic), then removes
// itself. Every enemy plane ("Enemy") and enemy missile ("Missile" with isEnemy) it touches, on entering
// and at every physics step while inside, is set onto its rim: `power` × the current x scale from the
// wave's centre, along the line from the centre (straight up from a dead centre), keeping its z. The
// player's missiles are left alone. Units: world units, seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class KnockBack_Infinity : public Component {
  public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr const char* kSound = "KnockBack";

    float originScale = 0.2f;
    float maxSize = 1.f;
    float power = 3.f;

    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    // Where a thing at `at` goes for a wave at `centre` of rim radius `rim`.
    static Vector2 OnRim(Vector2 centre, Vector2 at, float rim);

  private:
    void Push(Collider2D* other);
};
