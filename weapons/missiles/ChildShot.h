// ChildShot: what a carrier hands every object it releases, so that the child deals the carrier's damage
// and returns to the carrier's child pool: the side, the shooter, the bonus and power-up fields, and
// `missilePool` = `pool`. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class ObjectPool;

namespace ChildShot {

// A child popped from `pool` with the carrier's shot fields written, still inactive; null when there is
// no pool or the copy carries no Missile.
Missile* Pop(const Missile& carrier, ObjectPool* pool);

}  // namespace ChildShot
