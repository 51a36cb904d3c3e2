// DrillBombMissile: a carrier that digs by the base missile's rules (the penetration table, no extra
// layers), passes through planes and missiles, and, at the contact that finishes it, bursts into a ring of
// `childMissileNum` children from its child pool, pushed with `power`, the first along its heading. Only a
// bomb fired by a DrillMultiPoolMissileShooter bursts. The children carry its shot and its side. The
// looped "DrillCollision" runs while it flies. Main thread only.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class DrillBombMissile : public MultiPoolMissile {
  public:
    int childMissileNum = 6;
    float power = 250.f;

    void OnEnable() override;
    void OnDisable() override;
    void Bomb();

  private:
    Connection bombConnection_;
    bool looping_ = false;
};
