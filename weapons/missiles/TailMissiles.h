// TailMissile, TailFireMissile, TailIceMissile: missiles that drop a trail of segments (Tail, TailFire,
// TailIce from `childMissilePool`) while they fly, one every `createintervalTime` seconds of scaled time
// at `createSpot`, the first one frame plus one interval after launch; dropped segments outlive them.
// What they do at the last layer they pierce on a planet:
// - TailMissile: erodes one pixel layer of the hit enemy planet (the first piece that still has pixels to
//   lose, a core ending the walk); no damage number.
// - TailFireMissile: lays a one-second fire overlay (`childMissilePool2`) on the hit planet and erodes 1, 2
//   or 3 layers (its damage against the piece: below 1.3, from 1.3, from 1.7 times), on an enemy planet
//   for the player's missile, on the player's planet for an enemy's.
// - TailIceMissile: freezes the hit enemy planet for `slowTime` under an ice overlay (`childMissilePool2`),
//   unless it is already being destroyed; an enemy's missile on the player's planet slows the turn gauge.
// A root without the expected planet record erodes and covers nothing; the missile still finishes. A
// missile activated without a pool (prewarming) does nothing.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class EnemyPlanet;
class Planet;

class TailMissile : public MultiPoolMissile {
  public:
    float createintervalTime = 0.05f;
    Ref<Transform> createSpot;
    float tailAlliveTime = 1.f;

    using Missile::MissileCollision;
    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;

    static void Cutting(EnemyPlanet* planet);
};

class TailFireMissile : public TriplePoolMissile {
  public:
    static constexpr float kFireTime = 1.f;

    float createintervalTime = 0.05f;
    Ref<Transform> createSpot;
    float tailAlliveTime = 1.f;

    using Missile::MissileCollision;
    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;

    // Layers eroded for a missile of damage `solidity` against a piece of `pieceSolidity`.
    static int CuttingNum(float solidity, float pieceSolidity);
    void Cutting(Planet* planet, int cuttingNum);
};

class TailIceMissile : public TriplePoolMissile {
  public:
    float createintervalTime = 0.05f;
    Ref<Transform> createSpot;
    float tailAlliveTime = 1.f;
    float slowTime = 3.f;

    using Missile::MissileCollision;
    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;
};
