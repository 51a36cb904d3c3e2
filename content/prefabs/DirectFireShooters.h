// DirectFireShooters: the templates of the direct-fire launchers and their shots, registered by
// RegisterDirectFireShooters() under "Prefabs/Shooters/<fileName>" for these catalogue entries:
//   main        ShotMissileShooter, LaserMissileShooter, ChainLightningMissileShooter,
//               RotateLaserMissileShooter
//   side        MultiMissileShooter, MultipleMissileShooter, TweenMissileShooter, HomingMissileShooter,
//               DoubleHomingMissileShooter, FanShapedMissileShooter, PacManMissileShooter
//   side-bottom RainMissileShooter, RotationMissileShooter, BoomerangMissileShooter, MeteorSkillShooter
// and their missiles under "Prefabs/Missiles/<name>" (each missile template is its own pool).
#pragma once

#include <string>
#include <vector>

namespace Prefabs {

void RegisterDirectFireShooters();
// The catalogue file names the templates above serve.
const std::vector<std::string>& DirectFireShooterNames();

}  // namespace Prefabs
