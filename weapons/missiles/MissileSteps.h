// MissileSteps: the pieces of the base contact rules that missile kinds reuse when they change what
// happens at the last pierced layer, and the launch-time target search of the homing ice and poison
// missiles.
#pragma once

#include "engine/core/Component.h"

class Destructible;
class Missile;

namespace MissileSteps {

// One pierced layer against `piece`: the count, the blast and the death-nova callback on the hit planet's
// first core piece for the missile's shooter. True when that was the last layer (none left to pierce and
// the blast found a planet piece).
bool PlanetStep(Missile& missile, Destructible& piece);
// The damage number at the missile (GetSolidity, marked when critical or powered up).
void PopDamage(Missile& missile);
// The death-nova callback on the first core piece of `piece`'s planet, for the missile's shooter.
void ArmDeathNova(Missile& missile, Destructible& piece);

// The target chosen once at launch: the colliders within `range` of the missile's muzzle tagged with its
// plane or piece target tag, nearest first (stable); a right-hand mount takes the nearest, a left or
// centre mount the second nearest when there are two or more. A piece gives its planet's centre, a plane
// itself; null for none.
GameObject* NearestTarget(const Missile& missile, float range);
// One homing step: the velocity towards `target` at `speed`. A target gone inactive is dropped for good.
void Steer(Missile& missile, Ref<GameObject>& target, float speed);

}  // namespace MissileSteps
