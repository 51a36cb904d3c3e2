// Prefabs: the templates content authors, as builders registered under their resource paths:
//   "Prefabs/Shooters/SingleMissileShooter"     the single-missile launcher (Shooters.cpp)
//   "Prefabs/Missiles/SingleMissile"            its pooled missile
//   "Prefabs/EnemyPlanets/<Size>_<Property>[_Bose]"  the enemy planets the worlds list: layered pieces,
//                                               turret ring, aim and behaviour (Planets.cpp)
//   "Prefabs/Enemies/EnemyPlane", "EnemyPlane2", "EnemyStone", "EnemyStone2"
//                                               the pooled planes and stones of the worlds (Enemies.cpp)
//   "Prefabs/Warps/Warp_<Size>"                 the warp portal an enemy planet of that size arrives by
//   "Prefabs/RewardPlanets/BonusPlanet", "RecoveryPlanet", "PowerUpPlanet", "Randombox"
//                                               the timed specials and the gem box (RewardPlanets.cpp)
//   "Prefabs/Particles/MissileExplosion"        the pooled flash a finishing missile leaves (Effects.cpp)
//   "Prefabs/Particles/PlanetExplosion"         the explosion a destroyed planet leaves
//   "Prefabs/Particles/EnemyDieParticle"        the pooled flash a plane or stone dies in
//   "Prefabs/Particles/SpecialBurst"            the burst a special planet leaves when it pays
//   "Prefabs/Particles/CoinEffect", "DiamondEffect"  the pooled flights to the HUD counters
//   "Prefabs/Particles/SkinFire"                the fire skin's pooled burst
// Register() is called by RegisterContent(); the getters give the same templates for builders that hold
// one as a field (a shooter's missile, a planet's destroy effect, the spawner's templates).
#pragma once

#include "core/catalogue/PlanetSize.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

class SpriteChangeAnim;
class Transform;

namespace Prefabs {

void Register();

Template SingleMissileShooter();
Template SingleMissile();
Template MissileExplosion();
Template PlanetExplosion();
Template EnemyDieParticle();
Template SpecialBurst();
Template CoinEffectPref();
Template DiamondEffectPref();
Template SkinFirePref();
Template EnemyPlanePref();
Template EnemyPlane2Pref();
Template EnemyStonePref();
Template EnemyStone2Pref();
Template WarpPref(PlanetSize size);
Template BonusPlanetPref();
Template RecoveryPlanetPref();
Template PowerUpPlanetPref();
Template RandomboxPref();

// A flash of a ring that swells from `fromSize` to `toSize` world units over `frames` frames of
// `frameTime` seconds (group 0 of a SpriteChangeAnim on a new child `name` of `parent`); with `blankEnd`
// it ends on an empty frame, so nothing is left showing.
struct RingFlash {
    Color32 color;
    float fromSize;
    float toSize;
    int frames = 6;
    float frameTime = 0.06f;
    int sortingOrder = 26;
    bool blankEnd = true;
};
SpriteChangeAnim* MakeRingFlash(Transform* parent, const char* name, const RingFlash& look);

// The single missile's speed at full drag (world units per second) and its fall (units per second²).
float SingleMissileLaunchSpeed();
float SingleMissileGravity();
// Its body: mass and gravity scale.
float SingleMissileMass();
float SingleMissileGravityScale();

void RegisterShooters();
void RegisterPlanets();
void RegisterEffects();
void RegisterEnemies();
void RegisterRewardPlanets();
void RegisterMotionShooters();
void RegisterAbilityPrefabs();  // AbilityPrefabs.cpp

}  // namespace Prefabs
