// Prefabs: the templates content authors, as builders registered under their resource paths:
//   "Prefabs/Shooters/SingleMissileShooter"     the single-missile launcher (Shooters.cpp)
//   "Prefabs/Missiles/SingleMissile"            its pooled missile
//   "Prefabs/EnemyPlanets/<Size>_Default"       one enemy planet per PlanetSize, Small to Biggest, of
//                                               layered ring pieces around a core (Planets.cpp)
//   "Prefabs/Particles/MissileExplosion"        the pooled flash a finishing missile leaves (Effects.cpp)
//   "Prefabs/Particles/PlanetExplosion"         the explosion a destroyed planet leaves
// Register() is called by RegisterContent(); the getters give the same templates for builders that hold
// one as a field (a shooter's missile, a planet's destroy effect).
#pragma once

#include "core/PlanetSize.h"
#include "engine/core/Resources.h"

namespace Prefabs {

void Register();

Template SingleMissileShooter();
Template SingleMissile();
Template EnemyPlanet(PlanetSize size);
Template MissileExplosion();
Template PlanetExplosion();

void RegisterShooters();
void RegisterPlanets();
void RegisterEffects();

}  // namespace Prefabs
