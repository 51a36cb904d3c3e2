// MultiPoolMissile and TriplePoolMissile: the bases of every projectile that releases other objects. The
// shooter that fires one hands over the pool (two pools for TriplePoolMissile) of what it releases before
// activating it; they override nothing of Missile.
#pragma once

#include "core/framework/ObjectPool.h"
#include "weapons/base/Missile.h"

class MultiPoolMissile : public Missile {
  public:
    Ref<ObjectPool> childMissilePool;
};

class TriplePoolMissile : public MultiPoolMissile {
  public:
    Ref<ObjectPool> childMissilePool2;
};
