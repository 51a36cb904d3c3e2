// ShotLaunch: the steps every shooter variant takes to launch one missile: pop a copy from the shooter's
// pool and hand it the shooter, the pool, the side and the shot's power-up and bonus fields (Pop); then,
// once the caller has set any kind-specific fields and activated it, place it (Place) and push it along its
// own up axis (Push). Fan angles are shared by the shot carrier's split and the fan shooter.
// Main thread only.
#pragma once

#include "engine/core/Math.h"

class Missile;
class Shooter;
class Transform;

namespace ShotLaunch {

struct Shot {
    bool powerUp = false;
    bool bonus = false;
    float bonusValue = 0.f;
};

// A missile of `shooter`'s pool with the shot fields written, still inactive; null (logged once per call)
// when the shooter has no pool yet or the copy carries no Missile.
Missile* Pop(Shooter& shooter, const Shot& shot);
// The muzzle a shot leaves from: the shooter's shoot point, else its own transform.
Transform* Muzzle(Shooter& shooter);
// The muzzle's position with the shooter's depth counter added to z; the counter grows by one. Depth only
// orders drawing.
Vector3 NextSpawnPoint(Shooter& shooter, Transform& muzzle);
void Place(Missile& missile, Vector3 position, float rotation);
// The force up × `force` on the missile's body (nothing without one).
void Push(Missile& missile, float force);
// Degrees of missile `k` (0-based) of a fan of `count` spread `interval` apart, symmetric about the aim:
// count 3 gives -1, 0, +1 intervals; count 4 gives -1.5, -0.5, 0.5, 1.5.
float FanAngle(int k, int count, float interval);

}  // namespace ShotLaunch
