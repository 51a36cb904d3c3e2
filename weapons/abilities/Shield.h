// Shield: the bubble around the player's planet, a child object with a sprite and a trigger collider,
// inactive until raised. While it stands, an enemy plane that touches it is destroyed (Enemy::Hit) and an
// enemy missile that touches it ends (InitMissile), each with a short colour flash; the player's own
// missiles pass. The endless obstacles and boss test whether its object is active.
//
// - Create(): raised with no time limit; runs on every activation; the "Shield" passive activates the
//   object and calls it, and takes the shield down itself with Destroy().
// - Create(time): raised for `time` seconds of scaled time; the planet's pieces stay invincible for
//   time + 0.5 s; then the take-down.
// - Destroy(): the take-down: the bubble fades over 1 s and shakes for 0.5 s, and the object is deactivated
//   0.5 s of real time later.
// Every Create cancels a running take-down (its fade, shake and deactivation) and shows the bubble whole.
// The routines and tweens are the shield's. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Planet;
class SpriteRenderer;

class Shield : public Component {
  public:
    static constexpr float kInvincibilityMargin = 0.5f;
    static constexpr float kFadeTime = 1.f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kTakeDownWait = 0.5f;  // real time
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashOut = 0.4f;

    Ref<Planet> p;
    Color hitColor = Color(1.f, 0.35f, 0.35f, 1.f);
    Ref<SpriteRenderer> sr;
    bool isExcute = false;

    void Create();
    void Create(float time);
    void Destroy();
    void StartHitEffect(Color color);
    void DestroyAnim();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    // Stops the routines and the tweens of a take-down or a flash, and shows the bubble whole.
    void Raise();
    void SetColor(Color c);
    Color GetColor() const;
    Routine TimedShield(float time);
    Routine TakeDown();

    Vector3 restScale_{1.f, 1.f, 1.f};
};
