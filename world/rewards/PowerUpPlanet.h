// PowerUpPlanet: a small drifting planet that, when a player's missile touches it, gives every mounted
// shooter of the stage loadout a power-up shot. Destroy() pays once per planet. Main thread; scaled time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class Animator;
class SpriteRenderer;

class PowerUpPlanet : public Component {
  public:
    static constexpr float kDriftSpeed = 0.5f;
    static constexpr float kSpinSpeed = 100.f;
    static constexpr float kRemovalWait = 2.f;

    Template explosionParticle;
    Ref<GameObject> twinkleParticle;
    Ref<Animator> notiAnim;
    Ref<SpriteRenderer> spriteRenderer;
    float time = 0.f;
    bool entered = false;  // has been on the play field (RewardPlanet::RemoveOffField)
    bool isDestroy = false;

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    Routine Destroy();
    void PowerUp();
};
