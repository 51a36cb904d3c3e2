// IncreaseMissile: starts from nothing and grows in size, damage and blast radius while it flies. Each
// `timeInterval` of scaled time it steps up: at step i (from 0) its scale is originSize × maxSize × k ×
// timeInterval × i / MaxSizeTimes and its damage and blast factor 1.5 × timeInterval × i / MaxSizeTimes
// (k: the missile-size ability of a player's shot), until MaxSizeTimes is spent; then animation group 1
// and `isMaxSize`. During its first interval (factor 0) it deals, blasts and holes nothing: its contacts
// are ignored. A growth time or interval of 0 or below counts as full size at once. Every end (finish,
// leaving the screen) puts the scale, factor and animation back.
#pragma once

#include "weapons/base/Missile.h"

class SpriteChangeAnim;

class IncreaseMissile : public Missile {
  public:
    static constexpr float kEnemyGrowTime = 0.6f;
    static constexpr float kFullFactor = 1.5f;

    float maxSize = 3.f;
    float maxSizeTimes = 1.f;
    float previewMaxSizeTimes = 0.5f;
    float timeInterval = 0.1f;
    Vector3 originSize{1.f, 1.f, 1.f};
    Ref<SpriteChangeAnim> anim;
    bool isMaxSize = false;
    float solidityIncreaseValue = 1.f;

    float MaxSizeTimes() const;

    using Missile::MissileCollision;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    float GetSolidity() override;
    float GetExplosionRange() override;
    void MissileCollisionEnter(Destructible* destructible) override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void MissileCollision(Missile* missile) override;
    void InitMissile() override;

    void CreateParticle();
    // Whether the missile has grown at all (contacts count only then).
    bool HasSize() const { return solidityIncreaseValue > 0.f; }

  private:
    Routine Increase();
    float SizeAbilityFactor() const;
    void Reset();
};
