// RecoveryPlanet: a small drifting planet that repairs the player's planet when a player's missile touches
// it (level + 2 times while IncreaseRecovery is held, else once) and, with the fire skin, scorches every
// live enemy planet by one pixel layer under a 1 s fire burst from the "SkinFire" pool. Destroy() runs once
// per planet, whichever object runs it; the planet is removed 2 s after it. A scorch that leaves a core
// piece without a solid pixel kills that planet as a holed core does (DestroyPlanet::PlanetDestroy).
// Shows recoveryAbilitySprite once IncreaseRecovery is held or picked. Main thread; scaled time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class CircleCollider2D;
class EnemyPlanet;
class Sprite;
class SpriteRenderer;

class RecoveryPlanet : public Component {
  public:
    static constexpr float kDriftSpeed = 1.f;
    static constexpr float kSpinSpeed = 100.f;  // degrees per second
    static constexpr float kRemovalWait = 2.f;

    std::shared_ptr<Sprite> recoveryAbilitySprite;
    Template explosionParticle;
    Ref<GameObject> twinkleParticle;
    Ref<SpriteRenderer> sr;
    float time = 0.f;
    bool entered = false;  // has been on the play field (RewardPlanet::RemoveOffField)
    bool isDestroy = false;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    Routine Destroy();
    void Recover();
    void SkinEffect_Destroy(const std::vector<Ref<EnemyPlanet>>& enemyPlanets);
    void Cutting(EnemyPlanet* planet, int cuttingNum);
    void CreateCuttingEffect(EnemyPlanet* planet);
    void ChangeSprite();

  private:
    ScopedConnection abilityConnection_;
};
