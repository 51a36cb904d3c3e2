// The endless obstacles, on the root of an obstacle template (an enemy planet with its own trigger circle
// tagged "Obstacle" and a kinematic body, so that it meets the player's planet drifting into it).
//
// Obstacle: when created it initialises its turrets (`shooters`). On every activation it spins at rotSpeed
// (degrees per second about z, at the end of each frame) and calls ShootMissile every shootInterval, which
// fires every turret once at full strength. Touching a piece of the player's planet or a mounted shooter,
// once: unless the player's shield is up, the ramming explosion (a hole of explosionRange in every player
// piece in reach, "MineExplosion"); then it dies as a planet (Destroy), which counts like a kill. An
// obstacle already dying (shot down, its death sequence running) does not ram. Frozen (DontMove) it
// neither turns nor fires; overlapping freezes last until the last one ends.
//
// AimObstacle: instead of spinning, keeps its up axis on the player's planet (InfinityModeMgr::myPlanet).
// MissileObstacle: ShootMissile starts a burst instead: ten volleys 0.5 s apart; a volley finds the
// obstacle frozen and ends there; bursts overlap when shootInterval is below 5 s.
//
// Routines run on the obstacle's object, so they end when it goes or is deactivated; a deactivation also
// drops the freezes under way. Units: world units, degrees, seconds of scaled time. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "world/endless/IFreeze.h"

class Destructible;
class DestroyPlanet;
class Shooter;

class Obstacle : public Component, public IFreeze {
  public:
    static constexpr float kShootStrength = 1.f;

    float explosionRange = 0.8f;
    std::vector<Ref<Shooter>> shooters;
    float shootInterval = 3.f;
    float rotSpeed = 30.f;
    Ref<Destructible> planet;
    Ref<DestroyPlanet> destroyPlanet;
    Template explosionEffect;
    bool isFreeze = false;
    int dontMoveCnt = 0;
    bool isDestroy = false;

    // --- Virtual operations, in slot order -----------------------------------------------------------------
    void DontMove(float slowTime) override;
    void OnEnable() override;
    virtual void ShootMissile();

    // --- The rest ----------------------------------------------------------------------------------------
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Destroy();
    void Explosion();
    // Dying already: rammed, or its death sequence under way.
    bool IsDying() const;

  protected:
    // Every turret once at full strength, in list order.
    void Volley();
    Routine Spin();
    Routine Fire();
    void Reset();
};

class AimObstacle : public Obstacle {
  public:
    void OnEnable() override;
    void Aim();

  private:
    Routine AimRoutine();
};

class MissileObstacle : public Obstacle {
  public:
    static constexpr int kBurstVolleys = 10;
    static constexpr float kBurstStep = 0.5f;

    void ShootMissile() override;

  private:
    Routine Burst();
};
