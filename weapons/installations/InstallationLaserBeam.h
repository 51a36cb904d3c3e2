// InstallationLaserBeam: the beam the deployable lasers fire (a pooled child). SetLaser(muzzle, length,
// width) hands it its muzzle; once activated it grows to `maxLength` in `growTime`, holds for `holdTime`
// and shrinks in `shrinkTime`, then ends itself (InitMissile). Every frame it follows the muzzle's position
// and rotation (an inactive muzzle stays where it was); a muzzle that is gone ends it. Every `damageInterval`
// it burns what lies along it: planes of its target tag are hit (ally planes only by an enemy's beam), target
// pieces are holed where they are solid, `maxSize` / 2 around each point sampled along it. `launchId` tells
// the launcher that the beam still runs for the launch it made (a launcher ends only its own beam). A copy
// without a pool stays idle. Units: world units, seconds of scaled time. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class InstallationLaserBeam : public Missile {
  public:
    float maxLength = 4.f;
    float maxSize = 0.12f;
    float originMaxSize = 0.12f;
    float growTime = 0.1f;
    float holdTime = 0.6f;
    float shrinkTime = 0.15f;
    float damageInterval = 0.1f;
    float spriteWidth = 0.08f;  // world width of the sprite at scale 1 (its length at scale 1 is 1 unit)
    int launchId = 0;

    void SetLaser(Transform* muzzle, float length, float size);
    // A fresh id for the next launch (never 0).
    static int NextLaunchId();
    // Whether `beam` still runs for the launch `id`.
    static bool RunsFor(const Ref<InstallationLaserBeam>& beam, int id);

    void OnEnable() override;
    void Update() override;
    void OutOfScreen() override {}
    // A beam ends quietly: no sound, particle or side missiles of its own.
    void InitMissile() override;
    float CurrentLength() const { return length_; }

  private:
    Routine Life();
    Routine Burn();
    void Follow();
    void BurnOnce();
    float length_ = 0.f;
};
