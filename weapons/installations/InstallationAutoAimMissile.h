// The two deployable turrets. Both fly for their flight time (`installationTime`, the try-out's
// `preview_installationTime`), then anchor (`isSet`; velocity zero, gravity off) and fire children from
// `childMissilePool`, each handed the turret's shooter, side, power-up and bonus fields.
// - InstallationAutoAimMissile: from launch, a life timer (`alliveTime`, then InitMissile), a target scan
//   (one frame after launch, then every `targetDetectTimeInterval`: the nearest collider in
//   `targetDetectRange` tagged with its target piece or plane tag; a piece is aimed at through its
//   planet's centre) and a firing tick (one frame after launch, then every `reloadTime`; it fires only
//   once anchored, target or none); each physics step the anchored turret turns towards its target with
//   the gain `rotateSpeed`.
// - InstallationRotateMissile: once anchored it spins at `rotateSpeed` and fires along its barrel at once
//   and every `shootIntervalTime`, for `alliveTime`; a spiral of shots.
// SetSpeed(ratio) (slow fields, black holes) scales the velocity and the turn rate of this deployment only:
// each activation takes the turn rate from the template again, so a field never degrades a pooled turret
// for good. Units: seconds of scaled time, world units, degrees. Main thread only.
#pragma once

#include <string>

#include "weapons/base/MultiPoolMissile.h"

class SpriteChangeAnim;

class InstallationAutoAimMissile : public MultiPoolMissile {
  public:
    Ref<SpriteChangeAnim> anim;
    float alliveTime = 6.f;
    float installationTime = 0.6f;
    float preview_installationTime = 0.4f;
    float reloadTime = 0.5f;
    float targetDetectRange = 4.f;
    float targetDetectTimeInterval = 0.2f;
    float rotateSpeed = 6.f;
    float childMissileShootPower = 300.f;
    Ref<Transform> childMissileShootPoint;
    std::string shootKey;
    Ref<Transform> targetTr;
    bool isSet = false;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void InitMissile() override;
    void SetSpeed(float ratio) override;

  private:
    Routine Life();
    Routine Anchoring();
    Routine Scan();
    Routine Fire();
    void FindTarget();
    float templateRotateSpeed_ = 0.f;
};

class InstallationRotateMissile : public MultiPoolMissile {
  public:
    float installationTime = 0.6f;
    float rotateSpeed = 240.f;
    float shootIntervalTime = 0.15f;
    float childMissilePower = 300.f;
    float alliveTime = 4.f;
    Ref<Transform> missileShootPoint;
    float preview_installationTime = 0.4f;
    std::string shootKey;
    bool isSet = false;

    void Awake() override;
    void OnEnable() override;
    void InitMissile() override;
    void SetSpeed(float ratio) override;

  private:
    Routine Deploy();
    Routine Fire();
    float templateRotateSpeed_ = 0.f;
};

// Fires one child of `from` out of its child pool at `muzzle` (the turret's own rotation when `turned`),
// pushed along the muzzle's up axis with `force`.
void FireChildMissile(MultiPoolMissile& from, Transform* muzzle, float force, bool turned);
