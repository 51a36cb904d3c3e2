// ShooterIcons: the catalogue pictures of the launchers, registered as sprites under the paths the
// records name ("Sprites/Icon/Shooter/<fileName>", see ShooterInfo.h) so the reload slots and the hangar
// find them. One finned missile per record, tinted by the mount it fits. Register() reads the four shooter
// catalogues ("Json/Shooter_Main" ...); a missing or damaged one is logged and skipped. Called by
// RegisterContent(); main thread only.
#pragma once

namespace ShooterIcons {

void Register();

}  // namespace ShooterIcons
