// MultiPoolMissileShooter: the single shot (SingleMissileShooter) of a missile that releases other objects:
// Init also makes (or reuses) the pool of `childMissilePref` with `poolSize_2` copies, and every missile it
// fires gets that pool, the muzzle and the mount's side before activation. Main thread only.
#pragma once

#include "weapons/shooters/SingleMissileShooter.h"

class MultiPoolMissileShooter : public SingleMissileShooter {
  public:
    Template childMissilePref;
    Ref<ObjectPool> childMissilePool;
    int poolSize_2 = 10;

    void Init() override;

  protected:
    void PrepareMissile(Missile* missile) override;
};
