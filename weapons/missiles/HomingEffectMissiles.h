// IceMissile and PoisonMissile: homing missiles that choose their target once, at launch, around their
// shooter's muzzle (a right-hand mount the nearest, a left or centre mount the second nearest), steer
// straight at it at `moveSpeed` every physics step while it is active, and fly on with their last
// velocity once it is gone (never choosing another).
// - IceMissile: where it finishes on a planet (the last layer it pierces), it freezes an enemy planet for
//   `slowTime` under an ice overlay from `childMissilePool`, or, as an enemy's missile, slows the player's
//   turn gauge. A plane hit freezes nothing.
// - PoisonMissile: drops a poison cloud from `childMissilePool` (of its own side) at every plane contact
//   and where it finishes on a planet; the death-nova callback is armed only at that last layer.
// The tick counts and damages on the templates (`freezeNum`, `iceDamage`, `poisonNum`, `poisonDamage`)
// are authored for a weapon that would attach a per-plane ticker; nothing reads them yet.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class IceMissile : public MultiPoolMissile {
  public:
    float slowTime = 3.f;
    float moveSpeed = 6.f;
    float detectRange = 8.f;
    int freezeNum = 1;
    float iceDamage = 0.f;
    Ref<GameObject> target;

    using Missile::MissileCollision;
    void OnEnable() override;
    void FixedUpdate() override;
    void MissileCollision(Destructible* destructible) override;
    void InitMissile() override;

    GameObject* GetNearestTarget() const;
    void Move();
};

class PoisonMissile : public MultiPoolMissile {
  public:
    float moveSpeed = 6.f;
    float detectRange = 8.f;
    int poisonNum = 1;
    float poisonDamage = 0.f;
    Ref<GameObject> target;

    using Missile::MissileCollision;
    void OnEnable() override;
    void FixedUpdate() override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void InitMissile() override;

    GameObject* GetNearestTarget() const;
    void Move();
    // Drops one cloud at the missile.
    void DropCloud();
};
