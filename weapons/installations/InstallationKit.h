// InstallationKit: what every installation and every missile that releases objects shares: the flight
// time of the try-out or of play, anchoring in place, and handing a released object its launcher's shot.
//
// - FlightTime(normal, preview): `preview` while the hangar try-out runs, else `normal` (seconds).
// - Anchor(missile): velocity and spin zero, gravity scale 0; the installation stays at that point in
//   space, attached to nothing.
// - ScaleSpin(missile, isSet, rotateSpeed, ratio): a spinning installation slowed by a field: velocity ×
//   ratio, once anchored its spin × ratio, and its deployment's spin rate × ratio unless the ratio is 0.
// - TurnUpright(t, seconds): tweens the local rotation to upright (a whole turn) the shorter way.
// - PopChild(parent, pool): a copy from `pool` (grown when empty) with the parent's shooter, side, mount,
//   power-up and bonus fields, its own pool set to `pool`; not yet activated. Null without a pool or when
//   the copy carries no Missile.
// - PlayEnded(): play has ended (the stage's or the endless run's end); fields and blasts let go instead
//   of killing from then on.
// Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"

class Missile;
class Transform;

namespace InstallationKit {

float FlightTime(float normal, float preview);
void Anchor(Missile& missile);
void TurnUpright(Transform& t, float seconds);
void ScaleSpin(Missile& missile, bool isSet, float& rotateSpeed, float ratio);
Missile* PopChild(const Missile& parent, ObjectPool* pool);
bool PlayEnded();

}  // namespace InstallationKit
