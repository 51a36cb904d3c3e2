/*
 * Fires pairs of homing missiles through the delayed-bonus trigger, which calls Volley for the
 * shot and again for the bonus; the launch and the animation are shared with the single homing
 * shooter.
 */
#include "weapons/shooters/DoubleHomingMissileShooter.h"

#include "weapons/shooters/DelayedBonusShot.h"
#include "weapons/shooters/HomingMissileShooter.h"
#include "weapons/shooters/ShotLaunch.h"

void DoubleHomingMissileShooter::Shoot(float dragPower) {
    DelayedBonusShot::Trigger<DoubleHomingMissileShooter, &DoubleHomingMissileShooter::tmp>(*this, dragPower);
}

void DoubleHomingMissileShooter::Volley(float dragPower, bool isBonus, float value) {
    ShootMissile(dragPower, 0, isBonus, value);
    ShootMissile(dragPower, 1, isBonus, value);
}

void DoubleHomingMissileShooter::ShootMissile(float dragPower, int i, bool isBonusMissile,
                                              float bonusMissileValue) {
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
    if (i == 1) {
        // Without a second muzzle both leave from the first, the second one at the muzzle's own
        // position instead of the point from NextSpawnPoint.
        muzzle = shootPoint2 ? shootPoint2.get() : muzzle;
        spawn = muzzle->position();
    }
    LaunchHoming(*this, *muzzle, spawn, power * dragPower, tmpPowerUp, isBonusMissile, bonusMissileValue);
}

void DoubleHomingMissileShooter::PlayShotAnim() {
    PlayHomingAnim(*this);
}
