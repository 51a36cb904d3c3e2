// The two deployable lasers; each fires InstallationLaserBeam children from `childMissilePool`, handed the
// installation's shot, its muzzle, `maxLength` and `maxSize`.
// - InstallationRotateLaserMissile: after `installationStartTime` (try-out: the preview time) it spins at
//   `rotateSpeed` and, one frame later, anchors and fires a beam at once and every `shootIntervalTime`
//   (the beam sweeps with the body) for `alliveTime`. SetSpeed scales this deployment's spin only; each
//   activation takes the template's rate again.
// - InstallationVerticalLaserMissile: after `installationTime` (+0.1 s unless fired from a Left mount;
//   try-out: the preview time) it anchors (`isInstallation`), turns upright in 0.5 s and then fires a pair
//   of beams, one per muzzle, at once and every `shootIntervalTime`, for `alliveTime` from anchoring. A
//   target plane that touches it in flight is destroyed and ends it without a blast.
// Finishing ends only the last beam (or pair) this deployment launched, while it still runs for it.
// Units: seconds of scaled time, world units, degrees. Main thread only.
#pragma once

#include <array>

#include "weapons/base/MultiPoolMissile.h"

class InstallationLaserBeam;

class InstallationRotateLaserMissile : public MultiPoolMissile {
  public:
    static constexpr const char* kShootSound = "ShootLaser";

    float maxLength = 4.f;
    float maxSize = 0.12f;
    float alliveTime = 3.f;
    float rotateSpeed = 90.f;
    float shootIntervalTime = 0.8f;
    float installationStartTime = 0.6f;
    float preview_installationStartTime = 0.4f;
    Ref<Transform> missileShootPoint;
    bool isSet = false;
    Ref<InstallationLaserBeam> currentLaser;

    void Awake() override;
    void OnEnable() override;
    void InitMissile() override;
    void SetSpeed(float ratio) override;

  private:
    Routine Deploy();
    Routine Fire();
    float templateRotateSpeed_ = 0.f;
    int currentLaunch_ = 0;
};

class InstallationVerticalLaserMissile : public MultiPoolMissile {
  public:
    static constexpr float kRightMountDelay = 0.1f;
    static constexpr float kTurnUprightTime = 0.5f;

    float maxLength = 4.f;
    float maxSize = 0.12f;
    float alliveTime = 3.f;
    float shootIntervalTime = 1.f;
    float installationTime = 0.6f;
    float preview_installationTime = 0.4f;
    Ref<Transform> missileShootPoint1;
    Ref<Transform> missileShootPoint2;
    std::array<Ref<InstallationLaserBeam>, 2> currentLaserArr;

    using MultiPoolMissile::MissileCollision;
    void OnEnable() override;
    void MissileCollision(Enemy* enemy) override;
    void InitMissile() override;

  private:
    Routine Deploy();
    Routine Fire();
    std::array<int, 2> currentLaunch_{};
};

// Launches one beam of `from` at `muzzle`; the beam, its launch id in `launchId` (0 when none came).
InstallationLaserBeam* LaunchBeam(MultiPoolMissile& from, Transform* muzzle, float length, float size,
                                  int& launchId);
