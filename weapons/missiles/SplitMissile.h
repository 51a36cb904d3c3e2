// The splitting missiles and the released child missile.
//
// SplitMissile: `splitIntervalTime` after its launch (the preview time in the hangar try-out) a missile with
// split levels left (`splitNum`) turns into two copies of itself from its own pool, flying along the up
// axes of `missilePoint_1` and `missilePoint_2` at its current speed, each with one level less; the parent
// then leaves silently. A shot of n levels thus ends as 2^n missiles. The copies keep the side, the
// power-up and the shooter; a bonus shot's copies are plain shots.
//
// CircleSplitMissile: `StartSplitTime()` after its launch it bursts into a ring of `childNum` copies from
// its own pool, spaced by 360 / childNum whole degrees from its up axis, each keeping the parent's velocity
// plus a push of `power` along its ray, with one level less; the parent leaves with its sound and flash but
// no side missiles. The copies come from the missile's own pool, so a burst still works after the shooter
// that fired it is gone.
//
// Both get their template level count back whenever they end, so a fresh shot always splits fully; a
// missile that hits something before its time ends normally and never splits.
//
// ChildMissile: a released projectile that leaves silently `alliveTime` after its launch unless a hit ends
// it first.
// Units: seconds, degrees, world units. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class SplitMissile : public Missile {
  public:
    float splitIntervalTime = 0.4f;
    float previewSplitIntervalTime = 0.3f;
    int splitNum = 1;
    int originSplitNum = 1;
    Ref<Transform> missilePoint_1;
    Ref<Transform> missilePoint_2;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitMissile() override;

    float SplitIntervalTime() const;
    void Split();
    // The silent ending after a split.
    void DestroyMissile();

  private:
    Routine SplitRoutine();
};

class CircleSplitMissile : public Missile {
  public:
    int splitNum = 1;
    int baseSplitNum = 1;
    int childNum = 6;
    float startSplitTime = 0.4f;
    float preview_startSplitTime = 0.3f;
    float power = 150.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitMissile() override;

    float StartSplitTime() const;
    // The ring's i-th ray, degrees from the up axis.
    int RayAngle(int i) const { return childNum > 0 ? i * (360 / childNum) : 0; }
    // The ending after a burst: sound and flash, no side missiles.
    void DestroyMissile();

  private:
    Routine BurstRoutine();
};

class ChildMissile : public Missile {
  public:
    float alliveTime = 1.f;

    void OnEnable() override;
    void OnDisable() override;
    // The silent ending when its time runs out.
    void DestroyMissile();

  private:
    Routine LifeRoutine();
};
