// MotionShooters: the templates of the motion, trail and status weapons, registered under
// "Prefabs/Shooters/<fileName>" for the catalogue entries BouncingMissileShooter, IncreaseMissileShooter,
// TornadoMissileShooter, KnockBackMissileShooter, PoisonMissileShooter, IceMissileShooter,
// TailMissileShooter, TailFireMissileShooter and TailIceMissileShooter, their missiles under
// "Prefabs/Missiles/<name>", and what the missiles release (trail segments, the ice overlay, the poison
// cloud) under "Prefabs/Effects/<name>".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace Prefabs {

// The catalogue file names whose launchers this file builds.
const std::vector<std::string>& MotionShooterNames();
Template IceOverlayPref();

void RegisterMotionShooters();

}  // namespace Prefabs
