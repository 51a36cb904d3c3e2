#include "weapons/shooters/MultiPoolMissileShooter.h"

#include "weapons/base/MultiPoolMissile.h"

void MultiPoolMissileShooter::Init() {
    SingleMissileShooter::Init();
    MakeMissilePool(childMissilePref, childMissilePool, poolSize_2);
}

void MultiPoolMissileShooter::PrepareMissile(Missile* missile) {
    auto* multi = dynamic_cast<MultiPoolMissile*>(missile);
    if (!multi) return;
    multi->childMissilePool = childMissilePool;
    multi->shootPoint = shootPoint;
    multi->location = location;
}
