// The installed and area weapons' launchers, registered under "Prefabs/Shooters/" + their catalogue file
// names: the mines (MineMissileShooter, InstallationMineMissileShooter), the delayed explosives
// (InstallationDelayExplosionMissileShooter, DelayExplosionMissileShooter), the hanging fire
// (MustKillMissileShooter), the turrets (InstallationAutoAimMissileShooter,
// InstallationRotateMissileShooter), the laser towers (InstallationRotateLaserMissileShooter,
// InstallationVerticalLaserMissileShooter), the field deployers (InstallationBlackHoleMissileShooter,
// InstallationSlowMissileShooter, InstallaionPoisonMissileShooter) and the drills (InstallationDrillShooter,
// DrillMissileShooter, DrillBombMissileShooter, RainDrillMissileShooter).
#pragma once

#include <string>
#include <vector>

namespace Prefabs {

void RegisterInstalledShooters();
// The catalogue file names registered above, in that order.
std::vector<std::string> InstalledShooterNames();

}  // namespace Prefabs
